#include "game/looks/skins/FairyGirlSkinController.h"

#include "engine/core/Global.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/looks/catalogue/DressUpDatabase.h"
#include "game/looks/skins/HairColorLoader.h"

namespace game::inline looks {
namespace {

struct FairyGirlClothesCache {
    /// Null until it is composed.
    SkinPtr skin;
    SkinSaveClothesFairy skinSave;
    std::vector<ClothesItemFairyGirl> clothes;
};

FairyGirlClothesCache& Look() {
    return Global<FairyGirlClothesCache>();
}

void LoadSave() {
    const SkinSaveClothesFairy record = FairyGirlClothesSave::LoadSkinItems();
    Look() = {nullptr, record, DressUpDatabase::GetClothingItemsFairyGirl(record.items)};
}

}  // namespace

void FairyGirlSkinController::Validate() {
    const RigData& rig = GetPuppet().SkeletonData();
    const SkinPtr templates = rig.FindSkin(RigData::DEFAULT_SKIN);
    for (const DressUpDataFairyGirl& data : DressUpDatabase::Catalogue().defaultDressUpFairy) {
        for (const ClothesItemFairyGirl& piece : data.clothes) {
            if (!templates->Find(rig.FindSlot(EnumName(piece.slot)), EnumName(piece.attachmentName)))
                throw ContentError(fmt::format("the rig '{}' has no place for '{}'", rig.path, piece.spritePath));
        }
    }
}

void FairyGirlSkinController::Initialize() {
    if (std::exchange(initializationDone, true)) return;
    if (autoloadClothes)
        SetSkinWithClothes();
    else
        SetSkin();
}

void FairyGirlSkinController::SetSkinWithClothes() {
    LoadHairColor();
    if (!Look().skin) {
        LoadSave();
        Look().skin = GetTailor().CopyOf(RigData::DEFAULT_SKIN);
        GetTailor().Add(*Look().skin, Look().clothes);
    }
    currentSkin = Look().skin;
    GetTailor().ApplySkin(currentSkin);
}

void FairyGirlSkinController::SetSkin() {
    currentSkin = GetTailor().CopyOf(RigData::DEFAULT_SKIN);
    GetTailor().ApplySkin(currentSkin);
}

void FairyGirlSkinController::LoadHairColor() {
    HairColorLoader::LoadHairColorFairyGirl(GetPuppet());
}

void FairyGirlSkinController::AddClothesToCurrentSkin(const DressUpDataFairyGirl& data, SaveLook save) {
    if (!currentSkin) Initialize();
    if (save == SaveLook::Yes) LoadSave();
    for (const ClothesItemFairyGirl& piece : data.clothes) {
        std::erase_if(Look().clothes, [&](const ClothesItemFairyGirl& old) { return old.slot == piece.slot; });
        Look().clothes.push_back(piece);
    }
    Look().skinSave.AddItem(data.category, data.item);
    PutOn(data.clothes);
    if (save == SaveLook::Yes) Save();
}

void FairyGirlSkinController::RemoveCategoryClothesFromCurrentSkin(
    DressUpItemType type, std::span<const ClothesAttachmentFairyGirl> attachmentsToRemove) {
    LoadSave();
    if (!Look().skinSave.HasCategoryItems(type)) return;
    Look().skinSave.RemoveItem(type);
    std::erase_if(Look().clothes, [&](const ClothesItemFairyGirl& piece) {
        return std::ranges::count(attachmentsToRemove, piece.attachmentName) > 0;
    });
    SetSkin();
    PutOn(Look().clothes);
    Save();
}

void FairyGirlSkinController::ResetSkin() {
    SetSkin();
    Look() = {};
    Save();
}

const std::vector<ClothesItemFairyGirl>& FairyGirlSkinController::GetClothesItems() const {
    return Look().clothes;
}

std::vector<FairyDressUpItem> FairyGirlSkinController::GetDressUpItems() const {
    return Look().skinSave.GetItems();
}

bool FairyGirlSkinController::HasSelectedCategoryItem(DressUpCategoryType category) const {
    return Look().skinSave.HasCategoryItems(category);
}

FairyGirlAnimationsData& FairyGirlSkinController::GetPuppet() const {
    return Owner().RequireComponent<FairyGirlAnimationsData>();
}

Tailor FairyGirlSkinController::GetTailor() const {
    return Tailor(*GetPuppet().SkeletonComponent());
}

void FairyGirlSkinController::PutOn(std::span<const ClothesItemFairyGirl> pieces) const {
    GetTailor().Add(*currentSkin, pieces);
    GetTailor().ApplySkin(currentSkin);
}

void FairyGirlSkinController::Save() const {
    Look().skin = currentSkin;
    FairyGirlClothesSave::SaveSkinItems(Look().skinSave);
}

}  // namespace game::inline looks
