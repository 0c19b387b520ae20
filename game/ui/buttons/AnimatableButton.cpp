/*
 * Turns pointer events into scale tweens and click callbacks. The size changes all pass through
 * `ScaleTo` and are worked out from the rest scale that `InitScale` captures once, so a press that
 * interrupts another tween does not shift the size the button returns to. `isInteractive` gates
 * the three pointer handlers alike.
 */
#include "game/ui/buttons/AnimatableButton.h"

#include "game/frame/audio/SoundController.h"
#include "game/frame/input/InputManager.h"

namespace game::inline ui {

void AnimatableButton::Describe(Fields& fields) {
    fields.Optional("onClick", clickActions);
    fields.Optional("isInteractive", isInteractive);
    fields.Optional("scaleDownMultiplier", scaleDownMultiplier);
    fields.Optional("listenToInputManager", listenToInputManager);
}

void AnimatableButton::OnCreated() {
    InitScale();
}

void AnimatableButton::OnActivated() {
    if (listenToInputManager)
        ListenWhileActive(InputManager::OnInputStateChanged(), [this](bool on) { isInteractive = on; });
}

void AnimatableButton::OnPointerDown(const PointerEvent&) {
    if (isInteractive) ScaleTo(InitScale() * scaleDownMultiplier, PRESS_TIME, Ease::Linear);
}

void AnimatableButton::OnPointerUp(const PointerEvent&) {
    if (isInteractive) ScaleTo(InitScale(), PRESS_TIME, Ease::OutBack);
}

void AnimatableButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractive) return;
    SoundController::PlaySound(Sounds::ButtonClick);

    // Copied first, since a callback may call `Reset` or `AddTriggerAction` and change the vector
    // during the loop. With `resetOnClick` the list is emptied by one of its own entries.
    const auto actions = triggerActions;
    clickActions.Invoke();
    OnClick.Raise();
    for (const auto& action : actions) {
        if (action) action();
    }
}

void AnimatableButton::Initialize(std::function<void()> callback, bool hideOnClick, bool disableOnClick,
                                  bool resetOnClick) {
    // Callbacks add up: after a second call with no `Reset` in between, a click runs both.
    AddTriggerAction(std::move(callback));
    if (hideOnClick) AddTriggerAction([this] { Hide(SHOW_TIME); });
    if (disableOnClick) AddTriggerAction([this] { Disable(); });
    if (resetOnClick) AddTriggerAction([this] { Reset(); });
    Show(SHOW_TIME);
    Enable();
}

void AnimatableButton::Reset() {
    OnClick.Clear();
    triggerActions.clear();
}

void AnimatableButton::Show(float time) {
    ScaleTo(InitScale(), time, Ease::OutBack);
}

void AnimatableButton::Hide(float time) {
    // Captures the rest scale before shrinking. Otherwise a first `Show` after this would take 0
    // as the size to grow to.
    InitScale();
    ScaleTo(Vec3(0), time, Ease::OutSine);
}

Vec3 AnimatableButton::InitScale() {
    if (!initScale) initScale = Owner().LocalScale();
    return *initScale;
}

void AnimatableButton::ScaleTo(Vec3 scale, float time, Ease ease) {
    // Comes before the instant case too, or a running tween would overwrite the scale set there.
    scaleTween.Cancel();
    if (time == 0) return Owner().SetLocalScale(scale);
    scaleTween = Tween::Scale(Owner(), scale, time).Ease(ease);
}

}  // namespace game::inline ui
