/*
 * Plays the press from a curve in `LateTick` once a template is set, and otherwise leaves it to
 * the base class's tweens. The pointer handlers then only set `clicked`.
 */
#include "game/ui/buttons/AnimatableButtonWithCurve.h"

namespace game::inline ui {

void AnimatableButtonWithCurve::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Optional("curvesTemplate", curvesTemplate);
    fields.Optional("curve", curve);
    fields.Optional("animationSpeed", animationSpeed);
}

void AnimatableButtonWithCurve::LateTick() {
    if (!curvesTemplate) return;
    const float depth = press.Step(curvesTemplate->GetCurveByType(curve), clicked, animationSpeed);
    // A full depth of 1 with a multiplier of 0.9 gives -0.1, which takes a scale of 1 to 0.9.
    offset.Step(Owner(), -depth * (1 - scaleDownMultiplier));
}

void AnimatableButtonWithCurve::OnPointerDown(const PointerEvent& event) {
    if (!curvesTemplate) return AnimatableButton::OnPointerDown(event);
    if (isInteractive) clicked = true;
}

void AnimatableButtonWithCurve::OnPointerUp(const PointerEvent& event) {
    if (!curvesTemplate) return AnimatableButton::OnPointerUp(event);
    // Not gated by `isInteractive`, so a button disabled while pressed still comes back up.
    clicked = false;
}

}  // namespace game::inline ui
