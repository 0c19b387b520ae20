#include "game/looks/catalogue/DressUpDatabase.h"

#include <algorithm>

#include "engine/content/Asset.h"
#include "engine/content/Json.h"
#include "engine/core/Global.h"
#include "game/frame/MainConfig.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace game::inline looks {
namespace {

struct UnlockedItemsSave {
    std::vector<std::string> unlockButtonsItemNames;

    void Describe(Fields& fields) { fields.Optional("unlockButtonsItemNames", unlockButtonsItemNames); }
};

struct State {
    Asset<DressUpCatalogue> catalogue = Asset<DressUpCatalogue>::Load(DressUpCatalogue::PATH);
    std::map<DressUpCategoryType, std::vector<std::string>> unlockedItemsNames;
};

std::string SaveKey(DressUpCategoryType category) {
    return fmt::format("{}{}", EnumName(category), DressUpDatabase::CAT_SAVE_KEY_SUFFIX);
}

template <class Data, class Id>
const Data* FindIn(const std::vector<Data>& entries, Id id) {
    const auto found = std::ranges::find(entries, id, &Data::item);
    return found == entries.end() ? nullptr : &*found;
}

bool CanBeWorn(const LockableDressUp* data) {
    if (!data) return false;
    const bool isHairstyle = data->category == DressUpItemType::Hairstyle;
    const auto panel = isHairstyle ? DressUpCategoryType::Hairstyle : GetCategoryFromItemType(data->category);
    return DressUpDatabase::IsUnlocked(panel, *data, !AdServices::RewardedAdsEnabled());
}

}  // namespace

const DressUpCatalogue& DressUpDatabase::Catalogue() {
    return *Global<State>().catalogue;
}

const DressUpData* DressUpDatabase::Find(UnicornDressUpItem item) {
    if (const DressUpData* data = FindIn(Catalogue().defaultDressUps, item)) return data;
    return MainConfig::IsChristmas() ? FindIn(Catalogue().christmasDressUps, item) : nullptr;
}

const DressUpDataFairyGirl* DressUpDatabase::Find(FairyDressUpItem item) {
    return FindIn(Catalogue().defaultDressUpFairy, item);
}

DressUpDatabase::Resolved DressUpDatabase::GetClothingItemsUnicorn(const std::vector<DressUpItemInfo>& items) {
    Resolved resolved;
    for (const DressUpItemInfo& info : items) {
        if (const DressUpData* data = Find(info.item); CanBeWorn(data))
            std::ranges::copy(data->clothes, std::back_inserter(resolved.clothes));
        else
            resolved.notAvailableItems.push_back(info.itemType);
    }
    return resolved;
}

std::vector<ClothesItemFairyGirl> DressUpDatabase::GetClothingItemsFairyGirl(
    const std::vector<FairyDressUpItemInfo>& items) {
    std::vector<ClothesItemFairyGirl> clothes;
    for (const FairyDressUpItemInfo& info : items) {
        if (const DressUpDataFairyGirl* data = Find(info.item); CanBeWorn(data))
            std::ranges::copy(data->clothes, std::back_inserter(clothes));
    }
    return clothes;
}

bool DressUpDatabase::IsHairstyleAvailable(Hairstyle hairstyle) {
    return CanBeWorn(FindIn(Catalogue().hairstyles, hairstyle));
}

bool DressUpDatabase::IsUnlocked(DressUpCategoryType category, const LockableDressUp& data, bool rewardedAdsOff) {
    const bool hasLock =
        data.lockType == DressUpLockType::Coins || (data.lockType == DressUpLockType::Ads && !rewardedAdsOff);
    return !hasLock || std::ranges::count(LoadUnlockedItems(category), data.itemName) > 0;
}

const std::vector<std::string>& DressUpDatabase::LoadUnlockedItems(DressUpCategoryType category) {
    const auto [cached, isNew] = Global<State>().unlockedItemsNames.try_emplace(category);
    if (isNew) {
        if (const auto saved = Json::Read<UnlockedItemsSave>(SavedData::GetJSON(SaveKey(category))))
            cached->second = saved->unlockButtonsItemNames;
    }
    return cached->second;
}

void DressUpDatabase::SaveUnlockedItems(DressUpCategoryType category, std::vector<std::string> itemNames) {
    SavedData::SetJSON(SaveKey(category), Json::Write(UnlockedItemsSave{itemNames}));
    Global<State>().unlockedItemsNames[category] = std::move(itemNames);
}

}  // namespace game::inline looks
