/*
 * Dresses a puppet through `UnicornSkinClothes`, holds on to the skin that comes back, and starts
 * or resets the clips that belong to the look. The base class has the whole flow, and the two
 * final classes supply the puppet and its clips through virtual hooks. The later changes pass on
 * `currentUnicornType` and `currentSkin`, so one of the two `SetSkin` methods has to succeed
 * first; until then the kind is `None`, which `UnicornSkinClothes` refuses.
 */
#include "game/looks/skins/UnicornSkinController.h"

#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "game/looks/skins/HairColorLoader.h"

namespace game::inline looks {

void UnicornSkinControllerBase::Describe(Fields& fields) {
    fields.Optional("autoloadSkin", autoloadSkin);
    fields.Optional("autoloadClothes", autoloadClothes);
    fields.Optional("autoloadUnicornType", autoloadUnicornType);
}

void UnicornSkinControllerBase::Initialize() {
    // The flag is set even if nothing is loaded. Code that dresses the puppet itself can therefore
    // call this first, and the later call from `OnStarted` will not replace its choice.
    if (std::exchange(initializationDone, true) || !autoloadSkin || autoloadUnicornType == UnicornTypes::None) return;
    if (autoloadClothes)
        SetSkinWithClothes(autoloadUnicornType);
    else
        SetSkinWithPupils(autoloadUnicornType);
}

// Created on first use, because it needs the puppet's skeleton, and `GetPuppet` is a pure virtual
// that the base constructor could not call.
UnicornSkinClothes& UnicornSkinControllerBase::SkinClothes() {
    return skinClothes ? *skinClothes : skinClothes.emplace(*GetPuppet().SkeletonComponent());
}

void UnicornSkinControllerBase::SetSkinWithClothes(UnicornTypes kind, bool applyBodyPattern) {
    SkinPtr skin = SkinClothes().LoadClothesItems(kind, applyBodyPattern);
    // Null means that the kind was `None`; the earlier kind and skin then stay in force.
    if (!skin) return;
    currentUnicornType = kind;
    currentSkin = std::move(skin);
    LoadHairColor(kind);
    // Items and hairstyle are read from the record that `LoadClothesItems` has just made current,
    // so the clips must come after it.
    for (const UnicornDressUpItem item : GetDressUpItems()) TryPlayClothesAnimation(item);
    TryPlayHairstyleAnimation(GetHairstyle());
    GetPuppet().SkeletonComponent()->Step(0);
}

void UnicornSkinControllerBase::SetSkinWithPupils(UnicornTypes kind) {
    currentUnicornType = kind;
    // Uses a tailor of its own and so leaves the shared cache and the kind's record alone.
    currentSkin = Tailor(*GetPuppet().SkeletonComponent()).CopyOf(kind);
    GetPuppet().SetSkin(currentSkin);
}

void UnicornSkinControllerBase::AddClothesToCurrentSkin(const DressUpData& data, SaveLook save) {
    TryPlayClothesAnimation(data.item);
    SkinClothes().AddClothes(currentUnicornType, currentSkin, data, save);
}

void UnicornSkinControllerBase::AddHairstyleToCurrentSkin(Hairstyle hairstyle, SaveLook save) {
    TryPlayHairstyleAnimation(hairstyle);
    SkinClothes().AddHairstyle(currentUnicornType, currentSkin, hairstyle, save);
}

void UnicornSkinControllerBase::SetBodyPattern(BodyPatterns pattern, Color color, SaveLook save) {
    SkinClothes().AddBodyPattern(currentUnicornType, currentSkin, {pattern, color}, save);
}

void UnicornSkinControllerBase::RemoveCategoryClothesFromCurrentSkin(
    DressUpItemType type, std::span<const ClothesAttachment> attachmentsToRemove) {
    // The result may be a new skin or the very one passed in, so it is assigned in both cases. The
    // clips of the category are reset either way.
    currentSkin = SkinClothes().RemoveClothes(currentUnicornType, currentSkin, type, attachmentsToRemove);
    ResetClothesAnimations(GetCategoryFromItemType(type));
}

void UnicornSkinControllerBase::ResetSkin(KeptLooks kept, SaveLook save) {
    currentSkin = SkinClothes().ResetSkin(currentUnicornType, kept, save);
    // Clips of clothes that stay on must go on playing, so they are reset only when the clothes
    // go.
    if (!kept.clothes) ResetAllClothesAnimations();
}

UnicornAnimations& UnicornSkinController::GetAnimations() const {
    return Owner().RequireComponent<UnicornAnimations>();
}

Puppet& UnicornSkinController::GetPuppet() const {
    return GetAnimations();
}

void UnicornSkinController::LoadHairColor(UnicornTypes kind) {
    HairColorLoader::LoadHairColor(kind, GetAnimations());
}

void UnicornSkinController::TryPlayClothesAnimation(UnicornDressUpItem item) {
    GetAnimations().TryPlayClothesAnimation(item);
}

void UnicornSkinController::TryPlayHairstyleAnimation(Hairstyle hairstyle) {
    GetAnimations().TryPlayHairstyleAnimation(hairstyle);
}

void UnicornSkinController::ResetClothesAnimations(DressUpCategoryType category) {
    GetAnimations().ResetClothesAnimation(category);
}

void UnicornSkinController::ResetAllClothesAnimations() {
    GetAnimations().ResetAllClothesAnimations();
}

UnicornRigUI& UnicornSkinControllerUI::GetAnimations() const {
    return Owner().RequireComponent<UnicornRigUI>();
}

// The canvas rig is itself the puppet, so the base reaches the skeleton through the same component
// that plays the clips.
Puppet& UnicornSkinControllerUI::GetPuppet() const {
    return GetAnimations();
}

void UnicornSkinControllerUI::LoadHairColor(UnicornTypes kind) {
    HairColorLoader::LoadHairColorUI(kind, GetAnimations());
}

void UnicornSkinControllerUI::TryPlayClothesAnimation(UnicornDressUpItem item) {
    GetAnimations().TryPlayClothesAnimation(item);
}

}  // namespace game::inline looks
