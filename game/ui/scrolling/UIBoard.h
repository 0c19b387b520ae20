#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline ui {

/// One page of a `UIBoardCarousel`.
class UIBoard final : public Component {
public:
    Vec2 Position() const { return RectOf(*this).AnchoredPosition(); }
    /// The anchored x at which it belongs, wherever it is just now.
    float TargetX() const { return targetX; }
    void SetTarget(float x) { targetX = x; }

    void PlaceAt(float x) { RectOf(*this).SetAnchoredPosition({x, 0}); }

    void ChangePosition(Vec2 position) {
        CancelTween();
        RectOf(*this).SetAnchoredPosition(position);
    }

    void MoveTo(float x, float time) {
        SetTarget(x);
        CancelTween();
        Tween::Value(Owner(), Position().x, x, time, [this](float at) { PlaceAt(at); }).Ease(Ease::OutSine);
    }

    bool IsTweening() const { return Tween::IsTweening(Owner()); }
    void CancelTween() { Tween::CancelAll(Owner()); }

private:
    float targetX = 0;
};

/// A carousel's button, which may be authored at any scale.
class UIBoardArrow final : public AnimatableButton {
public:
    void Describe(Fields& fields) override {
        AnimatableButton::Describe(fields);
        fields.Optional("targetScale", targetScale);
    }

    void OnLoaded() override { SetInitScale(targetScale); }
    void OnCreated() override { SetInitScale(targetScale); }

    void InstantHide() { Hide(0); }
    void InstantShow() { Show(0); }

private:
    Vec3 targetScale{1};
};

}  // namespace game::inline ui
