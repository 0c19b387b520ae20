/*
 * Keeps the state and scale of a bubble that grows and shrinks. `Show` and a gradual `Hide` only
 * begin a change; the subclass's `Tick` has to carry it through with `ScaleTowards`.
 */
#include "game/ui/popups/PopupBase.h"

#include "game/frame/audio/SoundController.h"

namespace game::inline ui {

void PopupBase::Describe(Fields& fields) {
    fields.Optional("defaultState", defaultState);
    fields.Optional("smoothTime", smoothTime);
}

void PopupBase::OnCreated() {
    state = defaultState;
    if (state == PopupState::BeginShow) Show();
    // `Active` and `CoolDown` match neither test, so they keep the authored scale.
    if (state == PopupState::Inactive || state == PopupState::BeginHide) Hide(state == PopupState::Inactive);
}

void PopupBase::Show() {
    // First, because a first activation sets the default state.
    Owner().SetActive(true);
    state = PopupState::BeginShow;
    scale = 0;
    // Takes the first step at once, so the object does not keep its old scale until the next tick.
    ScaleTowards(1);
}

void PopupBase::Hide(bool instant) {
    state = instant ? PopupState::Inactive : PopupState::BeginHide;
    if (!instant) return;
    scale = 0;
    Owner().SetLocalScale(0);
}

void PopupBase::ScaleTowards(float target) {
    // `velocity` lasts between calls, so a hide that interrupts a show turns round smoothly.
    scale = SmoothDamp(scale, target, velocity, smoothTime);
    Owner().SetLocalScale(scale);
}

void UIButtonClosePopupOnClick::Describe(Fields& fields) {
    fields.Required("popup", popup);
    fields.Method("Close", [this] { Close(); });
}

void UIButtonClosePopupOnClick::Close() {
    popup->Hide(false);
    SoundController::PlaySound(Sounds::ButtonExit);
}

}  // namespace game::inline ui
