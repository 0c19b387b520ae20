/*
 * Implements the geometry of convex 2D patches and cuts outlines into triangles that can serve as
 * patches. Overlaps and Raycast both rest on Gap, which asks Box2D for the distance between two
 * patches, radii included. Triangulate and Winding share the sign of Turn, by which anticlockwise
 * is positive.
 */
#include "engine/physics/plane/Patch.h"

#include <box2d/b2_distance.h>

#include <stdexcept>

#include "engine/physics/plane/Box2DInternal.h"

namespace engine::inline physics {

namespace {

constexpr float TOUCHING = 1e-5f;

// Twice the signed area of the triangle: positive if `c` lies to the left of the way from `a` to
// `b`. For (0, 0), (1, 0), (0, 1) it is 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The shortest way from one patch to another.
b2DistanceOutput Gap(const Patch& a, const Patch& b) {
    std::array<b2Vec2, 4> pointsA, pointsB;
    std::ranges::transform(a.points, pointsA.begin(), ToBox2D);
    std::ranges::transform(b.points, pointsB.begin(), ToBox2D);

    b2DistanceInput input;
    // The proxy keeps a pointer to the points, so the arrays must live until b2Distance returns.
    // Unused places are converted as well, but the count keeps them out.
    input.proxyA.Set(pointsA.data(), a.count, a.radius);
    input.proxyB.Set(pointsB.data(), b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

}  // namespace

Patch Patch::Box(Vec2 center, Vec2 size) {
    const Vec2 min = center - size / 2.f, max = center + size / 2.f;
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

Patch Patch::Transformed(const Mat4& matrix) const {
    Patch result = *this;
    for (int i = 0; i < count; ++i) result.points[i] = Vec2(matrix * Vec4(points[i], 0, 1));
    // A circle cannot become an ellipse, so the larger scale wins: scales of 2 and 3 turn a radius
    // of 0.5 into 1.5.
    result.radius *= std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return result;
}

Rect Patch::Bounds() const {
    Vec2 min = points[0], max = points[0];
    for (const Vec2& point : Points()) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min - radius, max + radius};
}

bool Patch::Overlaps(const Patch& other) const {
    // The cheap test of the bounds spares most distant pairs the distance query.
    return Bounds().Overlaps(other.Bounds()) && Gap(*this, other).distance < TOUCHING;
}

std::optional<float> Patch::Raycast(Vec2 origin, Vec2 direction, float length) const {
    // A convex shape lies wholly behind its tangents, so the ray can safely advance to each in turn.
    float travelled = 0;
    for (int attempt = 0; attempt < 32 && travelled <= length; ++attempt) {
        const b2DistanceOutput gap = Gap(Circle(origin + direction * travelled, 0), *this);
        // This also keeps the divisions by the distance below away from zero.
        if (gap.distance < 10 * TOUCHING) return travelled;
        // How much of each unit travelled goes towards the shape. From (0, 0) along (1, 0) to a
        // circle of radius 1 at (5, 0), the gap is 4 and the approach 1, so the next try starts at
        // 4 and hits.
        const float approach = glm::dot(FromBox2D(gap.pointB - gap.pointA), direction) / gap.distance;
        // The ray runs alongside the shape or away from it, and cannot meet it further on.
        if (approach < TOUCHING) break;
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}

float Winding(std::span<const Vec2> outline) {
    float sum = 0;
    // Adds up a fan of triangles around the first point; the unit square gives 1 + 1 = 2. Fewer
    // than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) sum += Turn(outline[0], outline[i - 1], outline[i]);
    return sum;
}

std::vector<Patch> Triangulate(std::vector<Vec2> outline) {
    if (outline.size() < 3) throw std::invalid_argument("a polygon needs at least three points");
    if (Winding(outline) < 0) std::ranges::reverse(outline);

    // Keep cutting off a corner that points outwards and has no other point in it.
    std::vector<Patch> triangles;
    for (size_t at = 0, refused = 0; outline.size() >= 3; ++at) {
        const size_t count = outline.size();
        at %= count;
        const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
        const auto inside = [&](Vec2 p) {
            // Points equal to a corner are let through, so an outline may touch itself at a point.
            // Others count as inside even on an edge.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner on a straight line is dropped without a triangle, as it encloses nothing.
        const bool flat = std::abs(Turn(a, b, c)) < 1e-7f;
        if (flat || (Turn(a, b, c) > 0 && std::ranges::none_of(outline, inside))) {
            if (!flat) triangles.push_back({{a, b, c}, 3});
            outline.erase(outline.begin() + static_cast<ptrdiff_t>(at));
            refused = 0;
        } else if (++refused > count) {
            // Reached after more refusals in a row than there are corners: a full round found
            // nothing to cut, and another would go the same way.
            throw std::invalid_argument("a polygon's outline must not cross itself");
        }
    }
    return triangles;
}

}  // namespace engine::inline physics
