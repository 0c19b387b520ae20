#pragma once

#include "engine/content/Actions.h"
#include "game/ui/buttons/CurvePress.h"
#include "game/ui/lerps/LerpBase.h"

namespace game::inline ui {

/// Pulses its object's scale, eases it to a given size, or pops it in along one of the shared curves.
class LerpScale final : public LerpBase {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { Owner().SetLocalScale(1); }
    void Tick() override;

    /// Restarts a pulse that is under way.
    void StartLerp() override { Begin(LerpState::Lerp); }
    /// Vanishes at once, and comes back pulsing.
    void StartLerp(float afterSeconds);
    void StartRandomScaleLerp() { Begin(LerpState::RandomScale); }
    /// Eases towards `end`.
    void StartCustomlerp(Vec3 start, Vec3 end, float afterSeconds);
    /// A count of 0 pulses until `EndLerp`.
    void StartCustomLerp(LerpState state, float pulsateSpeed, int pulsateCount, float increase, float afterSeconds);
    /// The scale stays where it is.
    void EndLerp();

    LerpState State() const { return lerpState; }

private:
    void Begin(LerpState state);
    void StepPulse();
    void StepTowardsEnd();
    void StepCurve();

    LerpState lerpState = LerpState::Neutral;
    float scaleIncrease = 0.05f;
    Pulse pulse;
    LerpDelay delay;
    Vec3 startScale{1}, endScale{1};

    // CustomScale
    Vec3 customStartScale{0}, customEndScale{0};
    float customSpeed = 0;

    // ScaleToCurve and LoopToCurve
    Asset<AnimationCurvesTemplate> animationCurveTemplate;
    AnimationCurves curve = AnimationCurves::Spring;
    float animationSpeed = 2;
    float amplitude = 1;
    Actions onComplete;
    float animationTime = 0;
    bool isComplete = false;
    ScaleOffset offset;
};

/// Starts several pulses as one.
class LerpScaleMultiple final : public LerpBase {
public:
    void Describe(Fields& fields) override;
    void StartLerp() override;

private:
    std::vector<Handle<LerpScale>> scaleLerps;
};

}  // namespace game::inline ui
