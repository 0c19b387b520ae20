/*
 * Answers overlap and ray queries by walking the active 2D colliders and sorting what matches into
 * a span. The overlap queries first turn their point, box or circle into a Patch, a point being a
 * circle of radius 0, and then share one search. The single-collider forms give that search one
 * slot, which ends up holding the frontmost match or stays null.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Roster.h"

namespace engine::inline physics {

namespace {

/// Of two at the same depth the older is in front, however often they have been switched off and on.
std::pair<float, uint32_t> Depth(const Collider2D* collider) {
    return {collider->Owner().Position().z, collider->Serial()};
}

std::span<Collider2D*> Overlap(const Patch& patch, std::span<Collider2D*> results, const LayerMask& layers) {
    const Rect bounds = patch.Bounds();
    size_t count = 0;
    for (Collider2D* collider : Roster<Collider2D>::All()) {
        // The cheap tests come first, so the pieces are compared only where bounds and layer
        // already match.
        if (collider->Bounds().Overlaps(bounds) && layers.Contains(collider->Owner().Layer()) &&
            collider->Overlaps(patch)) {
            InsertSorted(results, count, collider, Depth);
        }
    }
    return results.first(count);
}

Collider2D* Frontmost(const Patch& patch, const LayerMask& layers) {
    Collider2D* found = nullptr;
    Overlap(patch, {&found, 1}, layers);
    return found;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point, const LayerMask& layers) {
    return Frontmost(Patch::Circle(point, 0), layers);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, const LayerMask& layers) {
    // Room for the whole roster, so no match can be dropped; the resize then cuts off the unused
    // nulls.
    std::vector<Collider2D*> found(Roster<Collider2D>::All().size());
    found.resize(Overlap(Patch::Circle(point, 0), found, layers).size());
    return found;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, const LayerMask& layers) {
    return Frontmost(Patch::Box(center, size), layers);
}

std::span<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, std::span<Collider2D*> results,
                                             const LayerMask& layers) {
    return Overlap(Patch::Box(center, size), results, layers);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, const LayerMask& layers) {
    return Frontmost(Patch::Circle(center, radius), layers);
}

std::span<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results,
                                                const LayerMask& layers) {
    return Overlap(Patch::Circle(center, radius), results, layers);
}

std::span<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                                              float length, const LayerMask& layers) {
    // A zero direction stays as it is, since normalising would make it NaN.
    if (direction != Vec2(0)) direction = glm::normalize(direction);
    size_t count = 0;
    for (Collider2D* collider : Roster<Collider2D>::All()) {
        if (!layers.Contains(collider->Owner().Layer())) continue;
        // A collider of several pieces gives one hit, at its nearest piece, and INFINITY stands
        // for a miss: pieces at 4 and 2.5 give 2.5.
        float nearest = INFINITY;
        for (const Patch& patch : collider->Patches()) {
            nearest = std::min(nearest, patch.Raycast(origin, direction, length).value_or(INFINITY));
        }
        if (nearest == INFINITY) continue;
        // Depth settles equal distances, such as the 0 of several colliders that all hold the
        // origin.
        InsertSorted(results, count, RaycastHit2D{collider, origin + direction * nearest, nearest},
                     [](const RaycastHit2D& hit) { return std::pair(hit.distance, Depth(hit.collider)); });
    }
    return results.first(count);
}

}  // namespace engine::inline physics
