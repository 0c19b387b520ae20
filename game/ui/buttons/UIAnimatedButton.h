#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerActions.h"
#include "game/ui/buttons/CurvePress.h"

namespace game::inline ui {

/// Makes one of the engine's plain buttons or toggles swell along a curve while `clicked`, which one of the triggers
/// below sets from a child that catches the touches.
class UIAnimatedButton : public Component {
public:
    void Describe(Fields& fields) override;
    void LateTick() override;

    bool clicked = false;

private:
    Asset<AnimationCurvesTemplate> curvesTemplate;
    AnimationCurves curve = AnimationCurves::Spring;
    float animationSpeed = 2;
    float amplitude = 1;

    CurvePress press;
    ScaleOffset offset;
};

/// Has a second object bounce along.
class UIAnimatedButtonExtra final : public UIAnimatedButton {
public:
    void Describe(Fields& fields) override;
    void Tick() override { otherButton->clicked = clicked; }

private:
    Handle<UIAnimatedButton> otherButton;
};

/// Works its parent's `Button` or `Toggle`, and its parent's `UIAnimatedButton`.
class UIAnimatedButtonEventTrigger final : public PointerActions {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SetClicked(bool clicked) const;
};

/// Works its parent's `Toggle`, and the `UIAnimatedButton` of its parent or else its own.
class UIAnimatedToggleEventTrigger final : public PointerActions {
public:
    void OnCreated() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Toggle> toggle;
    Handle<UIAnimatedButton> animatedButton;
};

}  // namespace game::inline ui
