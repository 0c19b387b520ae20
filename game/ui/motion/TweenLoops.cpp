/*
 * Starts looping tweens on the owner, and computes one sine pulse by hand. The tweening components
 * keep no handle to what they start, so it is stopped through the owner. `UIPulsate` works from
 * the clock alone and carries nothing from tick to tick.
 */
#include "game/ui/motion/TweenLoops.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace game::inline ui {

void GlowAnimation::Describe(Fields& fields) {
    fields.Required("targetAlpha", targetAlpha);
    fields.Required("time", time);
    fields.Optional("easing", easing);
}

void GlowAnimation::Glow() {
    Tween::Alpha(Owner().RequireComponent<ITinted>(), targetAlpha, time).Ease(easing).PingPong();
}

void GlowAnimation::CancelGlow() {
    // Cancels by owner, so a scale or spin running on the same object stops too.
    Tween::CancelAll(Owner());
}

void PulsateAnimation::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("scale", scale);
}

void PulsateAnimation::OnStarted() {
    Tween::Scale(Owner(), scale, time).PingPong();
}

void ScaleAnimation::Describe(Fields& fields) {
    fields.Required("targetScale", targetScale);
    fields.Required("time", time);
    fields.Optional("easing", easing);
}

void ScaleAnimation::OnStarted() {
    Tween::Scale(Owner(), targetScale, time).Ease(easing).PingPong();
}

void SpinAnimation::OnStarted() {
    // A larger `speed` turns more slowly: 40 seconds for 360 degrees is 9 degrees a second.
    Tween::Spin(Owner(), 360, speed).Loop();
}

void UIPulsate::Describe(Fields& fields) {
    fields.Required("frequency", frequency);
    fields.Required("amplitude", amplitude);
}

void UIPulsate::Tick() {
    // Replaces the authored scale; amplitude 0.1 swings it between 0.9 and 1.1.
    Owner().SetLocalScale(1 + amplitude * static_cast<float>(std::sin(frequency * Time::Now())));
}

}  // namespace game::inline ui
