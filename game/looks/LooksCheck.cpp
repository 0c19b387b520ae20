#include "game/looks/LooksCheck.h"

#include <map>
#include <set>

#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "game/looks/skins/MannequinSkinController.h"
#include "game/looks/skins/Tailor.h"

namespace game::inline looks {
namespace {

const Skin& RequireSkin(const RigData& rig, std::string_view name) {
    if (!rig.HasSkin(name)) throw ContentError(fmt::format("the rig '{}' has no skin '{}'", rig.path, name));
    return *rig.FindSkin(name);
}

void RequireTemplate(const RigData& rig, std::string_view skinName, ClothesSlot slot) {
    if (!RequireSkin(rig, skinName).Find(rig.FindSlot(NameInRig(slot)), NameInRig(slot)))
        throw ContentError(fmt::format("the skin '{}' of '{}' lacks '{}'", skinName, rig.path, NameInRig(slot)));
}

template <class Look>
void RequireSkinsOf(const RigData& rig) {
    for (const auto& look : ENUM_MEMBERS<Look>) {
        if (look.value != Look::Default) RequireSkin(rig, Tailor::SkinName(look.value));
    }
}

std::vector<std::string> WearerSkins(UnicornCategory body) {
    std::vector<std::string> names;
    for (const UnicornTypes kind : AllKinds()) {
        if (AnimalData::GetUnicornCategoryFromUnicornType(kind) == body)
            names.push_back(AnimalData::GetUnicornSkinNameByType(kind, true));
    }
    if (body == MannequinSkinController::UNICORN_CATEGORY) names.emplace_back(MannequinSkinController::MANNEQUIN_SKIN);
    return names;
}

/// A hairstyle hides the kind's hair only by filling the same places, so each must fill every place that a kind fills
/// in the slots of hair: those that a hairstyle fills, and all on a bone whose own slot it fills (`tail`, say).
void RequireHairstylesCover(const RigData& rig, const std::vector<std::string>& wearers) {
    std::vector<const Skin*> hairstyles;
    for (const auto& look : ENUM_MEMBERS<Hairstyle>) {
        if (look.value != Hairstyle::Default) hairstyles.push_back(&RequireSkin(rig, Tailor::SkinName(look.value)));
    }
    std::set<int> hairBones, hairSlots;
    for (const Skin* hairstyle : hairstyles) {
        for (const Skin::Entry& entry : hairstyle->Entries()) {
            const Slot& slot = rig.slots[entry.slot];
            hairSlots.insert(entry.slot);
            if (slot.name == rig.bones[slot.bone].name) hairBones.insert(slot.bone);
        }
    }
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
        if (hairBones.contains(rig.slots[slot].bone)) hairSlots.insert(static_cast<int>(slot));
    }
    std::set<std::pair<int, std::string>> places;
    for (const std::string& wearer : wearers) {
        for (const Skin::Entry& entry : RequireSkin(rig, wearer).Entries()) {
            if (hairSlots.contains(entry.slot)) places.emplace(entry.slot, entry.name);
        }
    }
    for (const Skin* hairstyle : hairstyles) {
        for (const auto& [slot, name] : places) {
            if (!hairstyle->Find(slot, name))
                throw ContentError(fmt::format("the skin '{}' of '{}' leaves '{}' of the slot '{}' to the kind",
                                               hairstyle->Name(), rig.path, name, rig.slots[slot].name));
        }
    }
}

/// The eyes: each kind places their pieces itself.
bool IsPlacedByTheKind(ClothesSlot slot) {
    return Tailor::TemplateSkinName(ClothesItem{.slot = slot}.GetDressUpCategory()).empty();
}

/// The looks own their places: a piece is seen only if its slot shows the piece's name, and neither the default skin
/// nor a kind may fill a slot of clothes (but the eyes, which each kind places) or of a pattern, or it could never be
/// taken off, and a pattern tinted for one kind would not be the same on another.
void RequirePlacesLeftToTheLooks(const RigData& rig, const std::vector<std::string>& wearers) {
    const auto requireShown = [&](int slot, std::string_view attachment) {
        if (rig.AttachmentName(static_cast<int>(rig.setupPose[rig.ShownProperty(slot)])) != attachment)
            throw ContentError(
                fmt::format("the slot '{}' of '{}' must show '{}'", rig.slots[slot].name, rig.path, attachment));
    };
    std::set<int> reserved;
    for (const auto& slot : ENUM_MEMBERS<ClothesSlot>) {
        const int index = rig.FindSlot(NameInRig(slot.value));
        if (index == RigData::NONE) continue;
        requireShown(index, NameInRig(slot.value));
        if (!IsPlacedByTheKind(slot.value)) reserved.insert(index);
    }
    for (const auto& look : ENUM_MEMBERS<BodyPatterns>) {
        if (look.value == BodyPatterns::Default) continue;
        for (const Skin::Entry& entry : RequireSkin(rig, Tailor::SkinName(look.value)).Entries()) {
            requireShown(entry.slot, entry.name);
            reserved.insert(entry.slot);
        }
    }
    std::vector<std::string> plain = wearers;
    plain.emplace_back(RigData::DEFAULT_SKIN);
    for (const std::string& name : plain) {
        for (const Skin::Entry& entry : RequireSkin(rig, name).Entries()) {
            if (reserved.contains(entry.slot))
                throw ContentError(fmt::format("the skin '{}' of '{}' fills '{}', which the looks own", name, rig.path,
                                               rig.slots[entry.slot].name));
        }
    }
}

/// A dress replaces the one before it slot by slot, so it must fill every slot but those of the necklace and shoes.
void RequireWholeDress(const DressUpDataFairyGirl& dress) {
    for (const auto& slot : ENUM_MEMBERS<ClothesSlotFairyGirl>) {
        const DressUpItemType type = ClothesItemFairyGirl{.slot = slot.value}.GetDressUpCategory();
        if (type != DressUpItemType::Necklace && type != DressUpItemType::Shoe &&
            std::ranges::count(dress.clothes, slot.value, &ClothesItemFairyGirl::slot) == 0)
            throw ContentError(
                fmt::format("{}: {} leaves the slot {} empty", DressUpCatalogue::PATH, dress.itemName, slot.name));
    }
}

std::vector<DressUpData> ItemsOfAllSeasons() {
    std::vector<DressUpData> items = DressUpDatabase::Catalogue().defaultDressUps;
    std::ranges::copy(DressUpDatabase::Catalogue().christmasDressUps, std::back_inserter(items));
    return items;
}

}  // namespace

void CheckLooksOf(UnicornCategory body) {
    const Asset<RigData> rig = AdultRig(body);
    RequireSkinsOf<Hairstyle>(*rig);
    RequireSkinsOf<BodyPatterns>(*rig);
    RequireHairstylesCover(*rig, WearerSkins(body));
    RequirePlacesLeftToTheLooks(*rig, WearerSkins(body));
    for (const auto& slot : ENUM_MEMBERS<ClothesSlot>) {
        const auto templateSkin = Tailor::TemplateSkinName(ClothesItem{.slot = slot.value}.GetDressUpCategory());
        if (!templateSkin.empty()) {
            RequireTemplate(*rig, templateSkin, slot.value);
            continue;
        }
        for (const std::string& wearer : WearerSkins(body)) RequireTemplate(*rig, wearer, slot.value);
    }
    for (const DressUpData& data : ItemsOfAllSeasons()) {
        for (const ClothesItem& piece : data.clothes) Picture::Load(piece.PathFor(body));
    }
}

void CheckCatalogue() {
    const DressUpCatalogue& catalogue = DressUpDatabase::Catalogue();
    // Their unlocks are never saved, so a lock on one would close again at the next start.
    const auto requireUnlocked = [](const auto& entries, std::string_view list) {
        for (const LockableDressUp& data : entries) {
            if (data.lockType != DressUpLockType::Unlocked)
                throw ContentError(
                    fmt::format("{}: {} of {} must be unlocked", DressUpCatalogue::PATH, data.itemName, list));
        }
    };
    requireUnlocked(catalogue.christmasDressUps, "christmasDressUps");
    requireUnlocked(catalogue.hairstyles, "hairstyles");
    requireUnlocked(catalogue.defaultDressUpFairy, "defaultDressUpFairy");
    // A worn item is told by the paths of its pieces, so no two items may share one.
    std::map<std::string, std::string> owners;
    for (const DressUpData& data : ItemsOfAllSeasons()) {
        data.Thumbnail();
        if (data.clothes.empty() || GetCategoryFromItemType(data.category) == DressUpCategoryType::None)
            throw ContentError(fmt::format("{}: {} needs a category and slots", DressUpCatalogue::PATH, data.itemName));
        for (const ClothesItem& piece : data.clothes) {
            for (const UnicornCategory body : ADULT_BODIES) {
                const auto [owner, isNew] = owners.try_emplace(piece.PathFor(body), data.itemName);
                if (!isNew && owner->second != data.itemName)
                    throw ContentError(fmt::format("{}: {} and {} share the picture {}", DressUpCatalogue::PATH,
                                                   owner->second, data.itemName, owner->first));
            }
        }
    }
    for (const DressUpHairstyleData& data : catalogue.hairstyles) data.Thumbnail();
    for (const DressUpDataFairyGirl& data : catalogue.defaultDressUpFairy) {
        data.Thumbnail();
        for (const ClothesItemFairyGirl& piece : data.clothes) Picture::Load(piece.spritePath);
        if (data.category == DressUpItemType::Dress) RequireWholeDress(data);
    }
}

}  // namespace game::inline looks
