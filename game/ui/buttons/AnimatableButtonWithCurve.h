#pragma once

#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/buttons/CurvePress.h"

namespace game::inline ui {

/// A button whose press follows one of the shared curves. Without `curvesTemplate` it presses like any other.
class AnimatableButtonWithCurve : public AnimatableButton {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override { clicked = false; }
    void LateTick() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Asset<AnimationCurvesTemplate> curvesTemplate;
    AnimationCurves curve = AnimationCurves::Spring;
    float animationSpeed = 2;

    bool clicked = false;
    CurvePress press;
    ScaleOffset offset;
};

}  // namespace game::inline ui
