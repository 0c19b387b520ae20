#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine::inline physics {

/// An axis-aligned box in the world.
struct Bounds3 {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Bounds3 Grown(float margin) const { return {min - margin, max + margin}; }
    bool Overlaps(const Bounds3& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// A point on a surface and how far something is from it along the outward normal (negative inside).
struct SurfacePoint {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

/// Everything within `radius` of a box: a sphere when the box is a point, a capsule when it is a line.
struct Volume {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfSize{0};
    float radius = 0;

    Bounds3 Bounds() const;
    SurfacePoint Nearest(Vec3 point) const;
    /// Where a ray enters; `distance` is measured along it. One that starts inside misses. `direction` has length 1.
    std::optional<SurfacePoint> Raycast(Vec3 origin, Vec3 direction, float length) const;
};

/// The places where two volumes meet, each on the surface of the second.
struct Meeting {
    static constexpr int CAPACITY = 4;

    std::array<SurfacePoint, CAPACITY> points;
    int count = 0;

    void Add(const SurfacePoint& point) {
        if (count < CAPACITY) points[count++] = point;
    }
    const SurfacePoint* begin() const { return points.data(); }
    const SurfacePoint* end() const { return points.data() + count; }
};

/// Finds where `a` is no further than `margin` from `b`.
Meeting Meet(const Volume& a, const Volume& b, float margin);

}  // namespace engine::inline physics
