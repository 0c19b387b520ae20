#include "engine/physics/space/Volume.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/space/BulletInternal.h"

namespace engine::inline physics {

namespace {

bool IsSphere(const Volume& volume) {
    return volume.halfSize == Vec3(0);
}

Meeting Reversed(Meeting meeting) {
    for (SurfacePoint& at : meeting.points) at = {at.point + at.normal * at.distance, -at.normal, at.distance};
    return meeting;
}

void MeetSphere(Vec3 center, float radius, const Volume& other, float margin, Meeting& meeting) {
    SurfacePoint nearest = other.Nearest(center);
    nearest.distance -= radius;
    if (nearest.distance <= margin) meeting.Add(nearest);
}

/// A capsule meets things as three spheres: its deepest one, and its two ends, on which it lies steady.
Meeting MeetCapsule(const Volume& capsule, const Volume& other, float margin) {
    const Vec3 reach = capsule.axes * capsule.halfSize;
    // The distance to a convex shape has a single dip along a line, which thirds close in on.
    float low = -1, high = 1;
    while (high - low > 1e-3f) {
        const float third = (high - low) / 3;
        const auto distanceAt = [&](float t) { return other.Nearest(capsule.center + reach * t).distance; };
        if (distanceAt(low + third) < distanceAt(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    Meeting meeting;
    for (const float t : {low, -1.f, 1.f})
        MeetSphere(capsule.center + reach * t, capsule.radius, other, margin, meeting);
    return meeting;
}

btTransform TransformOf(const Volume& volume) {
    const btMatrix3x3 rows(ToBullet(volume.axes[0]), ToBullet(volume.axes[1]), ToBullet(volume.axes[2]));
    return btTransform(rows.transpose(), ToBullet(volume.center));
}

/// Bullet finds only boxes that intersect, so the first is grown by the margin and the depths are corrected.
Meeting MeetBoxes(const Volume& a, const Volume& b, float margin) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
            meeting.Add({FromBullet(point), FromBullet(normal), depth + margin});
        }

        float margin = 0;
        Meeting meeting;
    } collector;
    collector.margin = margin;

    const btBoxShape boxA(ToBullet(a.halfSize + margin)), boxB(ToBullet(b.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = TransformOf(a);
    input.m_transformB = TransformOf(b);
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, collector, nullptr);
    return collector.meeting;
}

}  // namespace

Bounds3 Volume::Bounds() const {
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    return {center - reach, center + reach};
}

SurfacePoint Volume::Nearest(Vec3 point) const {
    const Vec3 local = (point - center) * axes;
    const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
    float distance = glm::length(outside);
    Vec3 normal(0);
    if (distance > 1e-6f) {
        normal = axes * (outside / distance);
    } else {
        // Inside, the way out is through the nearest face; of equals, the top.
        const Vec3 depth = halfSize - glm::abs(local);
        int axis = 1;
        for (const int other : {0, 2}) axis = depth[other] < depth[axis] ? other : axis;
        normal = local[axis] < 0 ? -axes[axis] : axes[axis];
        distance = -depth[axis];
    }
    distance -= radius;
    return {point - normal * distance, normal, distance};
}

std::optional<SurfacePoint> Volume::Raycast(Vec3 origin, Vec3 direction, float length) const {
    constexpr float ARRIVED = 1e-4f;
    SurfacePoint nearest = Nearest(origin);
    if (nearest.distance < 0) return std::nullopt;

    // A convex shape lies wholly behind its tangent planes, so the ray can safely advance to each in turn.
    float travelled = 0;
    for (int attempt = 0; attempt < 32; ++attempt) {
        const float approach = -glm::dot(nearest.normal, direction);
        if (approach <= 0) break;
        travelled += nearest.distance / approach;
        if (travelled > length) break;
        nearest = Nearest(origin + direction * travelled);
        if (nearest.distance < ARRIVED) return SurfacePoint{nearest.point, nearest.normal, travelled};
    }
    return std::nullopt;
}

Meeting Meet(const Volume& a, const Volume& b, float margin) {
    if (IsSphere(a)) {
        Meeting meeting;
        MeetSphere(a.center, a.radius, b, margin, meeting);
        return meeting;
    }
    if (IsSphere(b)) return Reversed(Meet(b, a, margin));
    if (a.radius > 0) return MeetCapsule(a, b, margin);
    if (b.radius > 0) return Reversed(MeetCapsule(b, a, margin));
    return MeetBoxes(a, b, margin);
}

}  // namespace engine::inline physics
