#include "game/minigames/jumper/ui/JumperUIController.h"

#include "engine/core/Tween.h"

namespace game::inline minigames {

namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float TALL_ITEM_CLEARANCE = 1.4f;
constexpr float SPRING_TIME = 0.3f;

/// The start hint taps a few times, then rests a moment, so that the taps read as a rhythm.
constexpr int HINT_TAPS = 2;
constexpr float HINT_REST = 0.7f;
/// The fingertip lands on the arrow, just above the middle of its button.
constexpr Vec2 HINT_FINGER_AT{0, 50};
/// Upright, the hand would hang below the bottom of the screen from a button in a corner: it leans in from the
/// middle instead, its finger pointing at the button from the side.
constexpr float HINT_LEAN = 40;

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
    fields.Required("hintHand", hintHand);
    fields.Optional("nextStepDelay", nextStepDelay);
}

void JumperUIController::SetControlsVisible(bool visible) const {
    for (const Handle<Object>& button : {backButton, btnLeft, btnRight}) button->SetActive(visible);
}

void JumperUIController::PressJumpButton(int side) const {
    SpringFrom(side > 0 ? *btnRight : *btnLeft, PRESSED_SCALE);
}

void JumperUIController::ShowStartHint(int side, std::function<void()> onTap) {
    hintTaps = hintHand->tapped.Subscribe([this, side, onTap = std::move(onTap)] {
        PressJumpButton(side);
        if (onTap) onTap();
    });
    // The hand reaches in from the middle of the screen.
    hintHand->SetMirrored(side > 0);
    hintHand->SetLean(static_cast<float>(-side) * HINT_LEAN);
    beckoning = Start(Beckon(side > 0 ? btnRight : btnLeft));
}

void JumperUIController::HideStartHint() {
    beckoning.Stop();
    hintTaps = {};
    hintHand->Disappear(SPRING_TIME);
}

Task JumperUIController::Beckon(Handle<Object> button) {
    for (;;) {
        bool done = false;
        hintHand->ShowHintTapping(*button, HINT_TAPS, [&done] { done = true; }, HINT_FINGER_AT);
        co_await Until([&done] { return done; });
        co_await Seconds(HINT_REST);
    }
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
