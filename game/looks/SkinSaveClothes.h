/*
 * Holds what a creature or the fairy wears, and declares the calls that load and save it. An
 * `Outfit` is a small list searched by item type, where putting an item on replaces the one of its
 * type. Loading hands out a record by value, so a change to it lasts only once the record is
 * passed back to the matching save.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/Fields.h"
#include "game/creatures/AnimalData.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline looks {

// `Outfit` searches by the type stored here and never derives it from the item, so whoever adds an
// item must pass the two in agreement.
template <class Item>
struct WornItem {
    DressUpItemType itemType = DressUpItemType::Null;
    Item item{};

    void Describe(Fields& fields) {
        fields.Optional("itemType", itemType);
        fields.Optional("item", item);
    }
};

using DressUpItemInfo = WornItem<UnicornDressUpItem>;
using FairyDressUpItemInfo = WornItem<FairyDressUpItem>;

/// Catalogue items, one of each type, in the order in which the types were first put on.
template <class Item>
struct Outfit {
    std::vector<WornItem<Item>> items;

    void Describe(Fields& fields) { fields.Optional("items", items); }

    // With Shirt_01 worn as Shirt and then Skirt_01 as Skirt, adding Shirt_02 as Shirt overwrites
    // the first entry, which keeps its place ahead of the skirt.
    void AddItem(DressUpItemType type, Item item) {
        const auto worn = std::ranges::find(items, type, &WornItem<Item>::itemType);
        if (worn != items.end())
            worn->item = item;
        else
            items.push_back({type, item});
    }

    // Does nothing if the type isn't worn. Erasing one entry is enough because `AddItem` never
    // adds a second of the same type.
    void RemoveItem(DressUpItemType type) {
        const auto worn = std::ranges::find(items, type, &WornItem<Item>::itemType);
        if (worn != items.end()) items.erase(worn);
    }

    std::vector<Item> GetItems() const {
        std::vector<Item> ids;
        ids.reserve(items.size());
        for (const WornItem<Item>& worn : items) ids.push_back(worn.item);
        return ids;
    }

    bool HasCategoryItems(DressUpItemType type) const {
        return std::ranges::count(items, type, &WornItem<Item>::itemType) > 0;
    }

    // Wider than the test by type: several types may share a panel, so worn ChristmasHorns count
    // for Hat. Types without a panel count for None.
    bool HasCategoryItems(DressUpCategoryType category) const {
        return std::ranges::any_of(items,
                                   [=](auto worn) { return GetCategoryFromItemType(worn.itemType) == category; });
    }
};

struct BodyPatternInfo {
    BodyPatterns pattern = BodyPatterns::Default;
    Color color{0, 0, 0, 0};

    void Describe(Fields& fields);
};

/// The saved look of a kind. Its hair colour is saved apart.
struct SkinSaveClothes : Outfit<UnicornDressUpItem> {
    Hairstyle hairstyle = Hairstyle::Default;
    BodyPatternInfo patternInfo;

    void Describe(Fields& fields);
};

using SkinSaveClothesFairy = Outfit<FairyDressUpItem>;

/// A record that is missing or unreadable gives the default look.
struct UnicornClothesSave {
    static SkinSaveClothes LoadSkinItems(UnicornTypes kind);
    static void SaveSkinItems(UnicornTypes kind, const SkinSaveClothes& record);
};

struct FairyGirlClothesSave {
    static constexpr std::string_view SAVE_KEY = "fairy_clothes_save";

    static SkinSaveClothesFairy LoadSkinItems();
    static void SaveSkinItems(const SkinSaveClothesFairy& record);
};

}  // namespace game::inline looks
