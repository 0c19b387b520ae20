/*
 * Adds an on or off state and its picture to the curved button. On a click the base class runs the
 * callbacks first and the state flips afterwards, so a callback that asks `IsToggled` gets the
 * state from before the click.
 */
#include "game/ui/buttons/AnimatableButtonToggle.h"

namespace game::inline ui {

void AnimatableButtonToggle::Describe(Fields& fields) {
    AnimatableButtonWithCurve::Describe(fields);
    fields.Required("targetImage", targetImage);
    fields.Required("toggleON", toggleON);
    fields.Required("toggleOFF", toggleOFF);
    fields.Optional("detoggleOnClick", detoggleOnClick);
    fields.Optional("isToggled", isToggled);
    fields.Optional("reverseToggle", reverseToggle);
}

void AnimatableButtonToggle::OnPointerDown(const PointerEvent& event) {
    if (!IgnoresTaps()) AnimatableButtonWithCurve::OnPointerDown(event);
}

void AnimatableButtonToggle::OnPointerClick(const PointerEvent& event) {
    if (!isInteractive || IgnoresTaps()) return;
    AnimatableButtonWithCurve::OnPointerClick(event);
    ChangeToggleState();
}

void AnimatableButtonToggle::SetToggleState(bool on) {
    isToggled = on;
    targetImage->picture = on ? toggleON : toggleOFF;
}

void AnimatableButtonToggle::ChangeToggleState() {
    SetToggleState(!isToggled);
    // Uses `SetToggleState`, as `ChangeToggleState` would recurse between buttons that list each
    // other. A button must not list itself, or it would go straight off again.
    for (const auto& other : reverseToggle) other->SetToggleState(false);
}

}  // namespace game::inline ui
