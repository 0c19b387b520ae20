#pragma once

#include "engine/core/Math.h"
#include "game/Game.h"

namespace game::inline frame {

struct MathHelper {
    /// The height of a jump's arc: 0 at x = 0 and x = 1, `height` midway.
    static float ParabolaHelper(float x, float height) { return 4 * height * x * (1 - x); }

    /// A point of a jump. Past t = 1 it stays over `end` and goes on falling.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
        return Lerp(start, end, t) + Vec3(0, ParabolaHelper(t, height), 0);
    }

    /// Whether `position` lies from the bounds' x to their y.
    static bool IsInAreaBounds(Vec2 areaBounds, float position) {
        return areaBounds.x <= position && position <= areaBounds.y;
    }

    /// From the first range to the second, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

/// Points of curves in two or three dimensions; `t` is clamped to 0..1.
struct Bezier {
    template <class Point>
    static Point EvaluateQuadratic(Point p0, Point p1, Point p2, float t) {
        return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
    }

    template <class Point>
    static Point EvaluateCubic(Point p0, Point p1, Point p2, Point p3, float t) {
        return Lerp(EvaluateQuadratic(p0, p1, p2, t), EvaluateQuadratic(p1, p2, p3, t), t);
    }
};

struct Vector2Extensions {
    /// Edges included, whichever way the triangle winds.
    static bool PointInTriangle2D(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        const auto side = [p](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const Vec3 sides(side(a, b), side(b, c), side(c, a));
        return glm::all(glm::greaterThanEqual(sides, Vec3(0))) || glm::all(glm::lessThanEqual(sides, Vec3(0)));
    }
};

}  // namespace game::inline frame
