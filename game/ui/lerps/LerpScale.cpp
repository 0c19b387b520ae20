/*
 * Drives an object's scale according to lerpState. Tick first waits out the delay, except in
 * RandomScale, then hands the frame to the step for pulses, easing or curves. The start methods
 * set the state and the values that those steps read. Pulses and easing share startScale and
 * endScale, which OnCreated first takes from the object's own scale.
 */
#include "game/ui/lerps/LerpScale.h"

#include "engine/core/Random.h"

namespace game::inline ui {

namespace {

constexpr float RANDOM_SCALE_RANGE = 0.2f;

bool FollowsCurve(LerpState state) {
    return state == LerpState::ScaleToCurve || state == LerpState::LoopToCurve;
}

}  // namespace

void LerpScale::Describe(Fields& fields) {
    LerpBase::Describe(fields);
    fields.Optional("lerpState", lerpState);
    fields.Optional("scaleIncrease", scaleIncrease);
    pulse.Describe(fields, "pulsateSpeed");
    fields.Optional("delayTime", delay.delayTime);
    fields.Optional("customStartScale", customStartScale);
    fields.Optional("customEndScale", customEndScale);
    fields.Optional("customSpeed", customSpeed);
    fields.Optional("animationCurveTemplate", animationCurveTemplate);
    fields.Optional("curve", curve);
    fields.Optional("animationSpeed", animationSpeed);
    fields.Optional("amplitude", amplitude);
    fields.Optional("onComplete", onComplete);
}

void LerpScale::Validate() {
    // StepCurve reads the template without checking it, so content that asks for a curve state
    // must supply one.
    if (FollowsCurve(lerpState) && !animationCurveTemplate)
        throw ContentError("this lerpState needs an animationCurveTemplate");
}

void LerpScale::OnCreated() {
    startScale = Owner().LocalScale();
    // An object at scale 1 with the default increase of 0.05 pulses between 1 and 1.05.
    endScale = startScale + scaleIncrease;
}

void LerpScale::OnActivated() {
    if (FollowsCurve(lerpState)) {
        delay.delayTimer = animationTime = 0;
        // Lets onComplete run again after a new activation.
        isComplete = false;
        offset = {};
    }
    if (lerpState == LerpState::ScaleToCurve) Owner().SetLocalScale(startScale = Vec3(0));
    if (lerpState == LerpState::CustomScale) {
        Owner().SetLocalScale(startScale = customStartScale);
        endScale = customEndScale;
    }
}

void LerpScale::Tick() {
    if (lerpState == LerpState::Neutral) return;
    // A finished delay stays finished, as its timer keeps growing until it is reset, so later
    // ticks pass straight through.
    if (lerpState != LerpState::RandomScale && !delay.Step()) return;

    switch (lerpState) {
        // The wait begun by StartLerp(afterSeconds) ends here, and pulsing follows from the next
        // tick.
        case LerpState::Delay: return StartRandomScaleLerp();
        case LerpState::CustomScale: return StepTowardsEnd();
        case LerpState::ScaleToCurve:
        case LerpState::LoopToCurve: return StepCurve();
        default: return StepPulse();
    }
}

void LerpScale::StartLerp(float afterSeconds) {
    Owner().SetLocalScale(0);
    delay = {afterSeconds};
    Begin(LerpState::Delay);
}

void LerpScale::StartCustomlerp(Vec3 start, Vec3 end, float afterSeconds) {
    startScale = start;
    endScale = end;
    delay = {afterSeconds};
    lerpState = LerpState::CustomScale;
}

void LerpScale::StartCustomLerp(LerpState state, float pulsateSpeed, int pulsateCount, float increase,
                                float afterSeconds) {
    lerpState = state;
    pulse.speed = pulsateSpeed;
    pulse.lerpCount = pulsateCount;
    scaleIncrease = increase;
    // Worked out again, because the old endScale was built from the previous increase.
    endScale = startScale + increase;
    delay = {afterSeconds};
}

void LerpScale::EndLerp() {
    lerpState = LerpState::Neutral;
    // Clears the count of finished pulses as well. If it stayed at the limit, the next StartLerp
    // would end on its first step.
    pulse.Reset();
}

void LerpScale::Begin(LerpState state) {
    lerpState = state;
    // Rewinds the pulse but leaves the delay alone, so a delayTime not yet waited out still holds
    // back a plain StartLerp.
    pulse.Rewind();
}

void LerpScale::StepPulse() {
    if (pulse.Step() && lerpState == LerpState::RandomScale)
        endScale = (startScale + scaleIncrease) * Random::Cosmetic().Range(-RANDOM_SCALE_RANGE, RANDOM_SCALE_RANGE);
    if (pulse.IsOver()) {
        // The last frame rarely falls on the pulse's very end: the rest scale is put back, so that no pulse leaves
        // the object a little larger.
        Owner().SetLocalScale(startScale);
        return EndLerp();
    }
    Owner().SetLocalScale(Lerp(startScale, endScale, pulse.Value()));
}

void LerpScale::StepTowardsEnd() {
    Vec3 velocity(customSpeed);
    Owner().SetLocalScale(SmoothDamp(Owner().LocalScale(), endScale, velocity, customSpeed));
    if (Approximately(Owner().LocalScale(), endScale)) EndLerp();
}

void LerpScale::StepCurve() {
    // Clamping makes the last evaluation fall exactly on 1, even after a long frame. At the
    // default speed of 2, a curve takes half a second.
    animationTime = Clamp01(animationTime + Time::Delta() * animationSpeed);
    offset.Step(Owner(), animationCurveTemplate->GetCurveByType(curve).Evaluate(animationTime) * amplitude);
    if (animationTime < 1) return;

    if (lerpState == LerpState::LoopToCurve) {
        // A loop starts over without invoking onComplete.
        animationTime = 0;
    } else if (!std::exchange(isComplete, true)) {
        // In ScaleToCurve, later ticks still get this far with the time held at 1; the exchange
        // keeps them from invoking the actions again.
        onComplete.Invoke();
    }
}

void LerpScaleMultiple::Describe(Fields& fields) {
    LerpBase::Describe(fields);
    fields.Required("scaleLerps", scaleLerps);
}

void LerpScaleMultiple::StartLerp() {
    for (const auto& lerp : scaleLerps) lerp->StartLerp();
}

}  // namespace game::inline ui
