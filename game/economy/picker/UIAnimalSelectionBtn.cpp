/*
 * Shows one creature on a picker button and moves it while the button is held. SetupButton records
 * the kind, and the puppet is built when the button is first dressed, at once or on its next
 * activation. The pointer handlers pause and resume the rig, and Tick reads that pause to decide
 * whether the idle countdown runs.
 */
#include "game/economy/picker/UIAnimalSelectionBtn.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline economy {

namespace {

constexpr float IDLE_TIMEOUT_MIN = 2;
constexpr float IDLE_TIMEOUT_MAX = 5;
/// Brings the lower bodies to the middle of the button.
constexpr Vec3 SHORT_BODY_SHIFT{-7, 20, 0};

}  // namespace

void UIAnimalSelectionBtn::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("puppetTemplate", puppetTemplate);
    fields.Required("puppetParent", puppetParent);
    fields.Required("buttonImg", buttonImg);
}

void UIAnimalSelectionBtn::SetupButton(UnicornTypes kind, Picture background) {
    type = kind;
    Owner().SetName("Pick_" + KindKey(kind));
    buttonImg->picture = std::move(background);
    Enable();
    // A button that isn't active yet is left for OnActivated to dress.
    if (IsActiveAndEnabled()) Dress();
}

void UIAnimalSelectionBtn::OnActivated() {
    AnimatableButton::OnActivated();
    if (IsSet()) Dress();
}

void UIAnimalSelectionBtn::Dress() {
    // The rig is built once and kept; later calls restart the idle and put the saved look on
    // again.
    if (!rig) {
        rig = Instantiate<UnicornRigUI>(puppetTemplate, puppetParent.Get());
        rig->SetSkeleton(type);
        if (AnimalData::GetUnicornCategoryFromUnicornType(type) != UnicornCategory::Tall)
            rig->Owner().SetLocalPosition(SHORT_BODY_SHIFT);
    }
    PlayIdle();
    rig->Owner().RequireComponent<UnicornSkinControllerUI>().SetSkinWithClothes(type);
    // Paused after the clips are set, so the creature rests in its idle pose until OnPointerDown.
    rig->SetPause(true);
}

void UIAnimalSelectionBtn::PlayIdle() {
    rig->PlayAnimation(Animations::SelectScreen, Playback::Loop);
    rig->PlayAnimation(Animations::SelectScreenFace, Playback::Loop);
    idleTimeLeft = Random::Cosmetic().Range(IDLE_TIMEOUT_MIN, IDLE_TIMEOUT_MAX);
}

void UIAnimalSelectionBtn::Tick() {
    // The pause is tested before the subtraction, so time counts down only while the creature
    // moves.
    if (rig && !rig->Pause() && (idleTimeLeft -= Time::Delta()) <= 0) PlayIdle();
}

void UIAnimalSelectionBtn::OnPointerDown(const PointerEvent& event) {
    AnimatableButton::OnPointerDown(event);
    if (rig) rig->SetPause(false);
}

void UIAnimalSelectionBtn::OnPointerUp(const PointerEvent& event) {
    AnimatableButton::OnPointerUp(event);
    if (rig) rig->SetPause(true);
}

}  // namespace game::inline economy
