/*
 * Dresses a rig from a stored record per kind and writes changes back. A change first turns to its
 * kind, then edits the record or the skin, and ends in `Finish`, which puts the skin on the rig
 * and, if asked, caches and stores it. Additions are drawn into the skin that was passed in;
 * removal and reset compose a new one, because `Tailor::Add` takes nothing off. The cache is one
 * global map, so instances on different rigs share it, and `currentUnicornType` selects the entry
 * that `Look` returns.
 */
#include "game/looks/skins/UnicornSkinClothes.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/looks/catalogue/DressUpDatabase.h"

namespace game::inline looks {
namespace {

struct State {
    std::map<UnicornTypes, UnicornClothesCache> cachedClothes;
};

}  // namespace

// Hands out a mutable entry from a const method, since the map is global and not a member. The
// first request for a kind inserts an empty entry with a null skin.
UnicornClothesCache& UnicornSkinClothes::Look() const {
    return Global<State>().cachedClothes[currentUnicornType];
}

void UnicornSkinClothes::LoadSave(UnicornTypes kind) {
    SkinSaveClothes record = UnicornClothesSave::LoadSkinItems(kind);
    auto [clothes, notAvailable] = DressUpDatabase::GetClothingItemsUnicorn(record.items);
    for (const DressUpItemType type : notAvailable) record.RemoveItem(type);
    const bool keepsHairstyle = DressUpDatabase::IsHairstyleAvailable(record.hairstyle);
    if (!keepsHairstyle) record.hairstyle = Hairstyle::Default;
    // The store is written only if something was dropped, so a record that is still valid is not
    // saved again.
    if (!notAvailable.empty() || !keepsHairstyle) UnicornClothesSave::SaveSkinItems(kind, record);

    // This has to precede `Look()`, which would otherwise overwrite the entry of the previous
    // kind. The null skin makes the next `LoadClothesItems` compose afresh.
    currentUnicornType = kind;
    Look() = {nullptr, std::move(record), std::move(clothes)};
}

SkinPtr UnicornSkinClothes::LoadClothesItems(UnicornTypes kind, bool applyBodyPaint) {
    if (kind == UnicornTypes::None) {
        Log::Error("Skin not allowed to use {}", EnumName(kind));
        return nullptr;
    }
    currentUnicornType = kind;
    // `applyBodyPaint` counts only when the skin is composed here; a cached skin is given out as
    // it is.
    if (!Look().skin) {
        LoadSave(kind);
        Look().skin = Compose(applyBodyPaint);
    }
    return Finish(Look().skin, SaveLook::No);
}

void UnicornSkinClothes::AddHairstyle(UnicornTypes kind, const SkinPtr& skin, Hairstyle hairstyle, SaveLook save) {
    if (!TurnTo(kind)) return;
    Look().skinSave.hairstyle = hairstyle;
    tailor.Add(*skin, hairstyle);
    Finish(skin, save);
}

void UnicornSkinClothes::AddBodyPattern(UnicornTypes kind, const SkinPtr& skin, BodyPatternInfo pattern,
                                        SaveLook save) {
    if (!TurnTo(kind)) return;
    // Resolved before the record is written, or `Default` would replace the saved pattern. With
    // stars on record, `Default` in blue becomes blue stars.
    if (pattern.pattern == BodyPatterns::Default) pattern.pattern = Look().skinSave.patternInfo.pattern;
    if (save == SaveLook::Yes) Look().skinSave.patternInfo = pattern;
    tailor.Add(*skin, pattern);
    Finish(skin, save);
}

void UnicornSkinClothes::AddClothes(UnicornTypes kind, const SkinPtr& skin, const DressUpData& data, SaveLook save) {
    if (!TurnTo(kind)) return;
    if (save == SaveLook::Yes) {
        std::vector<ClothesItem>& worn = Look().clothes;
        for (const ClothesItem& piece : data.clothes) {
            // Keeps one worn piece per attachment name. The new piece goes to the end, so it is
            // also placed last when the skin is composed again.
            std::erase_if(worn, [&](const ClothesItem& old) { return old.attachmentName == piece.attachmentName; });
            worn.push_back(piece);
        }
        Look().skinSave.AddItem(data.category, data.item);
    }
    tailor.Add(*skin, data.clothes, AnimalData::GetUnicornCategoryFromUnicornType(kind));
    Finish(skin, save);
}

SkinPtr UnicornSkinClothes::RemoveClothes(UnicornTypes kind, SkinPtr skin, DressUpItemType type,
                                          std::span<const ClothesAttachment> attachmentsToRemove) {
    // If nothing of the type is on record, the skin goes back untouched, with no save and nothing
    // applied to the rig.
    if (!TurnTo(kind) || !Look().skinSave.HasCategoryItems(type)) return skin;
    Look().skinSave.RemoveItem(type);
    std::erase_if(Look().clothes, [&](const ClothesItem& piece) {
        return std::ranges::count(attachmentsToRemove, piece.attachmentName) > 0;
    });
    return Finish(Compose(), SaveLook::Yes);
}

SkinPtr UnicornSkinClothes::ResetSkin(UnicornTypes kind, KeptLooks kept, SaveLook save) {
    if (!TurnTo(kind)) return nullptr;
    SkinSaveClothes& record = Look().skinSave;
    if (!kept.hair) record.hairstyle = Hairstyle::Default;
    if (!kept.bodyPaint) record.patternInfo = {BodyPatterns::Default, {1, 1, 1, 1}};
    if (!kept.clothes) {
        record.items.clear();
        Look().clothes.clear();
    }
    return Finish(Compose(), save);
}

bool UnicornSkinClothes::TurnTo(UnicornTypes kind) {
    if (kind == UnicornTypes::None) {
        Log::Error("Unicorn type can't be {}.", EnumName(kind));
        return false;
    }
    // Turning to another kind rereads its record and empties its cached skin; staying with the
    // same kind keeps both.
    if (kind != currentUnicornType) LoadSave(kind);
    return true;
}

// Later additions replace earlier ones in the same places, so the order matters: clothes win over
// the pattern, and the pattern over the hairstyle.
SkinPtr UnicornSkinClothes::Compose(bool applyBodyPaint) const {
    const UnicornClothesCache& look = Look();
    SkinPtr skin = tailor.CopyOf(currentUnicornType);
    tailor.Add(*skin, look.skinSave.hairstyle);
    if (applyBodyPaint) tailor.Add(*skin, look.skinSave.patternInfo);
    tailor.Add(*skin, look.clothes, AnimalData::GetUnicornCategoryFromUnicornType(currentUnicornType));
    return skin;
}

SkinPtr UnicornSkinClothes::Finish(SkinPtr skin, SaveLook save) const {
    if (save == SaveLook::Yes) {
        Look().skin = skin;
        UnicornClothesSave::SaveSkinItems(currentUnicornType, Look().skinSave);
    }
    tailor.ApplySkin(skin);
    return skin;
}

}  // namespace game::inline looks
