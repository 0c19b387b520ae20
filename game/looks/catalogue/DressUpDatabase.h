#pragma once

#include "game/looks/SkinSaveClothes.h"
#include "game/looks/catalogue/DressUpData.h"

namespace game::inline looks {

/// What can be worn in this run, and what of it the player has unlocked. It belongs to no scene, so an outfit is never
/// judged without it.
class DressUpDatabase {
public:
    static constexpr std::string_view CAT_SAVE_KEY_SUFFIX = "_category_items_unlocked";

    struct Resolved {
        std::vector<ClothesItem> clothes;
        /// The types of the items that are unknown, out of season or locked.
        std::vector<DressUpItemType> notAvailableItems;
    };

    static const DressUpCatalogue& Catalogue();
    /// Null for an item that is not offered in this run. It may be locked.
    static const DressUpData* Find(UnicornDressUpItem item);
    static const DressUpDataFairyGirl* Find(FairyDressUpItem item);

    static Resolved GetClothingItemsUnicorn(const std::vector<DressUpItemInfo>& items);
    /// Passes over what is not available.
    static std::vector<ClothesItemFairyGirl> GetClothingItemsFairyGirl(const std::vector<FairyDressUpItemInfo>& items);
    /// False for `Default`.
    static bool IsHairstyleAvailable(Hairstyle hairstyle);

    /// `category` is the panel whose unlocks count. What an ad unlocks is free while there are no such ads.
    static bool IsUnlocked(DressUpCategoryType category, const LockableDressUp& data, bool rewardedAdsOff);

    /// The names in the order they were unlocked. The store is read once in a run.
    static const std::vector<std::string>& LoadUnlockedItems(DressUpCategoryType category);
    static void SaveUnlockedItems(DressUpCategoryType category, std::vector<std::string> itemNames);
};

}  // namespace game::inline looks
