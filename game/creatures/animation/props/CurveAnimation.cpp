/*
 * Moves an object along a lifted path as a frame-by-frame task, then calls back on arrival.
 */
#include "game/creatures/animation/props/CurveAnimation.h"

#include "engine/core/Time.h"

namespace game::inline creatures {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

}  // namespace

void CurveAnimation::Describe(Fields& fields) {
    fields.Optional("objectToUse", objectToUse);
    fields.Optional("target", target);
    fields.Optional("curve", curve);
    fields.Optional("speed", speed);
}

void CurveAnimation::PlayAnimation(Handle<Object> object, Handle<Object> to, AnimationCallback onCompleted) {
    if (object) objectToUse = object;
    if (to) target = to;
    // Ends the run in progress, so that two tasks never move the object at once.
    moving.Stop();
    moving = Start(Move(std::move(onCompleted)));
}

Task CurveAnimation::Move(AnimationCallback onCompleted) {
    // The path begins at this component's owner, not at the object carried.
    const Vec3 start = Owner().Position();
    float share = 0;
    do {
        co_await NextFrame();
        share += Time::Delta() * speed;
        const Vec3 lift{0, curve.Evaluate(share), 0};
        // The target is read afresh each frame, so a moving one is followed. The share is clamped
        // for the way but not for the curve; at a speed of 2 it reaches 1 after half a second.
        objectToUse->SetPosition(LerpUnclamped(start, target->Position(), Clamp01(share)) + lift);
    } while (glm::distance(objectToUse->Position(), target->Position()) >= ARRIVAL_DISTANCE);
    if (onCompleted) onCompleted();
}

}  // namespace game::inline creatures
