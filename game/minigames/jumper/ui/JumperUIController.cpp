#include "game/minigames/jumper/ui/JumperUIController.h"

#include "engine/core/Tween.h"

namespace game::inline minigames {

namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float TALL_ITEM_CLEARANCE = 1.4f;
constexpr float SPRING_TIME = 0.3f;

void SpringFrom(Object& object, float scale) {
    Tween::CancelAll(object);
    object.SetLocalScale(scale);
    Tween::Scale(object, 1.f, SPRING_TIME).Ease(Ease::OutBack);
}

}  // namespace

void JumperUIController::Describe(Fields& fields) {
    fields.Required("backButton", backButton);
    fields.Required("btnLeft", btnLeft);
    fields.Required("btnRight", btnRight);
    fields.Required("textStartGame", textStartGame);
    fields.Required("progressBar", progressBar);
    fields.Required("textScore", textScore);
    fields.Required("nextStep", nextStep);
    fields.Required("pointer", pointer);
    fields.Optional("nextStepDelay", nextStepDelay);
}

void JumperUIController::SetControlsVisible(bool visible) const {
    for (const Handle<Object>& button : {backButton, btnLeft, btnRight}) button->SetActive(visible);
}

void JumperUIController::PressJumpButton(int side) const {
    SpringFrom(side > 0 ? *btnRight : *btnLeft, PRESSED_SCALE);
}

void JumperUIController::ShowNextStep(Vec3 position, bool hasTallItem) {
    HideNextStep();
    nextStep->SetPosition(position);
    pointer->SetLocalY(hasTallItem ? TALL_ITEM_CLEARANCE : 0);
    showNextStep = After(nextStepDelay, [this] {
        nextStep->SetActive(true);
        SpringFrom(*nextStep, 0.2f);
    });
}

void JumperUIController::HideNextStep() const {
    showNextStep.Stop();
    nextStep->SetActive(false);
}

}  // namespace game::inline minigames
