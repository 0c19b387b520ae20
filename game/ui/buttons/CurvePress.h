#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Object.h"
#include "game/ui/AnimationCurves.h"

namespace game::inline ui {

/// A smoothed amount that is added to an object's scale, on top of whatever else sets it.
class ScaleOffset {
public:
    /// Call it once a frame, after others have written the scale.
    void Step(Object& object, float target);

private:
    float offset = 0;
    float velocity = 0;
    Vec3 base{0};
    Vec3 written{0};
};

/// How far a button is pressed: along a curve on the way down, and along its mirror image on the way up.
class CurvePress {
public:
    /// Advances by a frame, and gives the shape's value.
    float Step(const Curve& curve, bool pressed, float speed);

private:
    float animationTime = 0;
};

}  // namespace game::inline ui
