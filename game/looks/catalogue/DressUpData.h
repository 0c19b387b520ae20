#pragma once

#include <vector>

#include "game/looks/catalogue/ClothesItem.h"

namespace game::inline looks {

/// What every entry of the catalogue has: all that a button in a panel needs.
struct LockableDressUp {
    /// As in the saved lists of unlocked items.
    std::string itemName;
    DressUpItemType category = DressUpItemType::Null;
    /// Only named here, so that the catalogue keeps no picture loaded.
    std::string icon;
    float iconScale = 1;
    DressUpLockType lockType = DressUpLockType::Unlocked;
    int coinsPrice = 0;

    Picture Thumbnail() const { return Picture::Load(icon); }
};

/// An outfit item of a creature.
struct DressUpData : LockableDressUp {
    UnicornDressUpItem item = UnicornDressUpItem::None;
    std::vector<ClothesItem> clothes;
};

struct DressUpDataFairyGirl : LockableDressUp {
    FairyDressUpItem item{};
    std::vector<ClothesItemFairyGirl> clothes;
};

/// A hairstyle has no pieces: it is a skin of the rig.
struct DressUpHairstyleData : LockableDressUp {
    Hairstyle item = Hairstyle::Default;
};

/// Items that are put on together. It is locked and priced as the first of them.
struct DressUpSetData : LockableDressUp {
    /// Throws if there are no items.
    DressUpSetData(ClothesSet set, std::string setIcon, std::vector<DressUpData> items);

    std::vector<DressUpItemType> ClothesTypes() const;

    ClothesSet item;
    std::vector<DressUpData> dressUpItems;
    /// The pieces of all its items.
    std::vector<ClothesItem> clothes;
};

/// Everything there is to wear; see docs/content/puppets.md.
struct DressUpCatalogue {
    static constexpr std::string_view PATH = "looks/catalogue";

    static DressUpCatalogue Load(const std::string& path);

    std::vector<DressUpData> defaultDressUps;
    std::vector<DressUpData> christmasDressUps;
    std::vector<DressUpHairstyleData> hairstyles;
    std::vector<DressUpDataFairyGirl> defaultDressUpFairy;
};

}  // namespace game::inline looks
