/*
 * Turns a pressed flag into a curve value, and eases a scale offset towards a target.
 */
#include "game/ui/buttons/CurvePress.h"

#include "engine/core/Time.h"

namespace game::inline ui {

void ScaleOffset::Step(Object& object, float target) {
    constexpr float SMOOTH_TIME = 0.02f;
    // A scale other than the last one written came from elsewhere, and becomes the new base.
    if (object.LocalScale() != written) base = object.LocalScale();
    offset = SmoothDamp(offset, target, velocity, SMOOTH_TIME);
    written = base + offset;
    if (written != object.LocalScale()) object.SetLocalScale(written);
}

float CurvePress::Step(const Curve& curve, bool pressed, float speed) {
    animationTime = MoveTowards(animationTime, pressed ? 1.f : 0.f, Time::Delta() * speed);
    // On release at time 0.25 this reads the curve at 0.75 and takes it from 1.
    return pressed ? curve.Evaluate(animationTime) : 1 - curve.Evaluate(1 - animationTime);
}

}  // namespace game::inline ui
