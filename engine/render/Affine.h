#pragma once

#include "engine/core/Math.h"

namespace engine::inline render {

/// A transform of the plane: where the two unit axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Affine() = default;
    Affine(Vec2 x, Vec2 y, Vec2 origin) : x(x), y(y), origin(origin) {}
    /// What `matrix` does to the plane z = 0, as seen along z.
    Affine(const Mat4& matrix) : x(matrix[0]), y(matrix[1]), origin(matrix[3]) {}

    /// Scales, turns counter-clockwise, then moves.
    static Affine At(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// The upright rectangle round the transformed `rect`.
    Rect operator*(const Rect& rect) const {
        const Vec2 centre = *this * ((rect.min + rect.max) * 0.5f), half = (rect.max - rect.min) * 0.5f;
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        return {centre - reach, centre + reach};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The larger of the two axes' lengths.
    float MaxScale() const { return std::sqrt(std::max(x.x * x.x + x.y * x.y, y.x * y.x + y.y * y.y)); }

    /// A transform that flattens the plane has no inverse, and gives one that maps everything to zero.
    Affine Inverse() const {
        const float determinant = Determinant(), k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace engine::inline render
