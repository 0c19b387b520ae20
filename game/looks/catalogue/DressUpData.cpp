#include "game/looks/catalogue/DressUpData.h"

#include "engine/content/Content.h"
#include "game/creatures/animation/adult/AdultRigs.h"

namespace game::inline looks {
namespace {

/// An entry as content writes it, under its id.
template <class Slots>
struct Entry {
    DressUpItemType category = DressUpItemType::Hairstyle;
    std::string sheet;
    Slots slots;
    DressUpLockType lockType = DressUpLockType::Unlocked;
    int coinsPrice = 0;

    void Describe(Fields& fields) {
        fields.Optional("category", category);
        fields.Required("sheet", sheet);
        fields.Optional("slots", slots);
        fields.Optional("lockType", lockType);
        fields.Optional("coinsPrice", coinsPrice);
    }

    template <class Id>
    LockableDressUp Common(Id id, std::string_view iconSheet, float iconScale = 1) const {
        return {
            std::string(EnumName(id)), category, fmt::format("{}#icon", iconSheet), iconScale, lockType, coinsPrice};
    }
};

using CreatureEntry = Entry<std::vector<ClothesSlot>>;
using FairyEntry = Entry<std::map<ClothesSlotFairyGirl, ClothesAttachmentFairyGirl>>;

struct CatalogueFile {
    std::map<UnicornDressUpItem, CreatureEntry> defaultDressUps;
    std::map<UnicornDressUpItem, CreatureEntry> christmasDressUps;
    std::map<Hairstyle, CreatureEntry> hairstyles;
    std::map<FairyDressUpItem, FairyEntry> defaultDressUpFairy;

    void Describe(Fields& fields) {
        fields.Optional("defaultDressUps", defaultDressUps);
        fields.Optional("christmasDressUps", christmasDressUps);
        fields.Optional("hairstyles", hairstyles);
        fields.Optional("defaultDressUpFairy", defaultDressUpFairy);
    }
};

float IconScaleOf(DressUpItemType type) {
    using enum DressUpItemType;
    if (type == Necklace || type == EyeIris || type == Cloak) return 1.1f;
    return type == Print || type == Shoe ? 1.5f : 1;
}

DressUpData MakeItem(UnicornDressUpItem item, const CreatureEntry& entry) {
    const auto sheetFor = [&](UnicornCategory body) { return fmt::format("{}@{}", entry.sheet, BodyName(body)); };
    DressUpData data{entry.Common(item, sheetFor(UnicornCategory::Small), IconScaleOf(entry.category)), item, {}};
    for (const ClothesSlot slot : entry.slots) {
        const auto pathFor = [&](UnicornCategory body) {
            return fmt::format("{}#{}", sheetFor(body), NameInRig(slot));
        };
        ClothesItem piece{pathFor(UnicornCategory::Small), slot, slot, {}};
        for (const UnicornCategory body : {UnicornCategory::Tall, UnicornCategory::Flying})
            piece.specificSpritesPath[body] = pathFor(body);
        data.clothes.push_back(std::move(piece));
    }
    return data;
}

DressUpDataFairyGirl MakeItem(FairyDressUpItem item, const FairyEntry& entry) {
    DressUpDataFairyGirl data{entry.Common(item, entry.sheet), item, {}};
    for (const auto& [slot, attachment] : entry.slots) {
        std::string path = fmt::format("{}#{}", entry.sheet, EnumName(slot));
        if (EnumName(attachment) != EnumName(slot)) path += fmt::format(".{}", EnumName(attachment));
        data.clothes.push_back({std::move(path), slot, attachment});
    }
    return data;
}

DressUpHairstyleData MakeItem(Hairstyle hairstyle, const CreatureEntry& entry) {
    return {entry.Common(hairstyle, entry.sheet), hairstyle};
}

template <class Entries, class Data>
void MakeItems(const Entries& entries, std::vector<Data>& items) {
    for (const auto& [id, entry] : entries) items.push_back(MakeItem(id, entry));
}

}  // namespace

DressUpSetData::DressUpSetData(ClothesSet set, std::string setIcon, std::vector<DressUpData> items)
    : item(set), dressUpItems(std::move(items)) {
    itemName = EnumName(set);
    category = DressUpItemType::ClothesSet;
    icon = std::move(setIcon);
    lockType = dressUpItems.at(0).lockType;
    coinsPrice = dressUpItems.at(0).coinsPrice;
    for (const DressUpData& data : dressUpItems)
        clothes.insert(clothes.end(), data.clothes.begin(), data.clothes.end());
}

std::vector<DressUpItemType> DressUpSetData::ClothesTypes() const {
    std::vector<DressUpItemType> types;
    types.reserve(dressUpItems.size());
    for (const DressUpData& data : dressUpItems) types.push_back(data.category);
    return types;
}

DressUpCatalogue DressUpCatalogue::Load(const std::string& path) {
    const auto file = ReadAs<CatalogueFile>(Content::Read(path + ".data.yaml"));
    DressUpCatalogue catalogue;
    MakeItems(file.defaultDressUps, catalogue.defaultDressUps);
    MakeItems(file.christmasDressUps, catalogue.christmasDressUps);
    MakeItems(file.hairstyles, catalogue.hairstyles);
    MakeItems(file.defaultDressUpFairy, catalogue.defaultDressUpFairy);
    return catalogue;
}

}  // namespace game::inline looks
