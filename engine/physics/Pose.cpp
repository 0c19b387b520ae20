/*
 * Keeps the last two simulated poses and the one last shown. What the object holds now is compared
 * with the shown one, and a difference counts as a game write. Restore and Blend take such writes
 * in before they show a pose, since showing first would overwrite them.
 */
#include "engine/physics/Pose.h"

namespace engine::inline physics {

namespace {

/// Below this, a difference is rounding on the way through the parents' transforms and not a write.
constexpr float TOLERANCE = 2e-5f;

/// `pose`, with whatever differs between `shown` and `actual` taken from `actual`.
Pose WithWrites(Pose pose, const Pose& shown, const Pose& actual) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(actual.position[axis] - shown.position[axis]) > TOLERANCE) {
            pose.position[axis] = actual.position[axis];
        }
    }
    // A rotation is taken whole, as the four components of a quaternion mean nothing apart.
    if (glm::length(actual.rotation - shown.rotation) > TOLERANCE) pose.rotation = actual.rotation;
    return pose;
}

}  // namespace

void PoseTrack::Reset(const Object& object) {
    before = after = shown = Pose::Of(object);
}

Pose PoseTrack::Current(const Object& object) const {
    return WithWrites(after, shown, Pose::Of(object));
}

void PoseTrack::Restore(Object& object) {
    TakeWrites(object);
    Show(object, after);
}

void PoseTrack::Advance(Object& object, const Pose& pose) {
    before = std::exchange(after, pose);
    Show(object, after);
}

void PoseTrack::Blend(Object& object, float fraction) {
    TakeWrites(object);
    if (before == after) return Show(object, after);
    Show(object,
         {glm::mix(before.position, after.position, fraction),
          before.rotation == after.rotation ? after.rotation : glm::slerp(before.rotation, after.rotation, fraction)});
}

void PoseTrack::TakeWrites(const Object& object) {
    const Pose actual = Pose::Of(object);
    // Both ends get the write, so a z set to 5 stays 5 at whatever fraction is shown.
    before = WithWrites(before, shown, actual);
    after = WithWrites(after, shown, actual);
    shown = actual;
}

void PoseTrack::Show(Object& object, const Pose& pose) {
    if (pose == shown) return;
    if (pose.position != shown.position) object.SetPosition(pose.position);
    if (pose.rotation != shown.rotation) object.SetRotation(pose.rotation);
    // Read back, since the parents' transforms may round what was set, and later comparisons need
    // what the object really reports.
    shown = Pose::Of(object);
}

}  // namespace engine::inline physics
