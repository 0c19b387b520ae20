#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::inline physics {

/// A convex piece of a 2D shape: a circle about one point, an edge between two, or a polygon of three or four.
struct Patch {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0;

    static Patch Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Patch Box(Vec2 center, Vec2 size);

    std::span<const Vec2> Points() const { return {points.data(), static_cast<size_t>(count)}; }
    Patch Transformed(const Mat4& matrix) const;
    Rect Bounds() const;
    bool Overlaps(const Patch& other) const;
    /// How far along a ray the patch begins: 0 from inside. `direction` has length 1.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;
};

/// Cuts an outline, which may be concave and wound either way, into triangles. Throws if it finds that it cannot.
std::vector<Patch> Triangulate(std::vector<Vec2> outline);

/// Twice the area inside an outline: positive when it is wound anticlockwise.
float Winding(std::span<const Vec2> outline);

}  // namespace engine::inline physics
