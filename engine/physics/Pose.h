#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::inline physics {

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
    bool operator==(const Pose&) const = default;
};

/// Shares an object's transform between the simulation and the game. Between steps the object may show a blend of the
/// last two simulated poses; whatever the game writes to it meanwhile wins, axis by axis, so that clamping a body's
/// depth every frame does not hold it back along x.
class PoseTrack {
public:
    /// Forgets the motion so far: the object is where it stands.
    void Reset(const Object& object);
    /// The simulated pose, with the game's writes taken in.
    Pose Current(const Object& object) const;
    /// Puts the object at its simulated pose.
    void Restore(Object& object);
    /// Moves the object to the result of a step.
    void Advance(Object& object, const Pose& pose);
    /// Shows the object `fraction` of the way through the last step.
    void Blend(Object& object, float fraction);

private:
    void TakeWrites(const Object& object);
    void Show(Object& object, const Pose& pose);

    Pose before, after, shown;
};

}  // namespace engine::inline physics
