/*
 * Answers sphere and ray queries by testing the active 3D colliders one after another, layer mask
 * first. InsertSorted keeps the matches in order within the caller's span, so a short span ends up
 * with the nearest ones, and the returned part may be empty. The single-answer queries run the
 * full ones on a span of one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Roster.h"

namespace engine::inline physics {

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                                            const LayerMask& layers) {
    const auto distance = [&](const Collider* collider) { return collider->WorldVolume().Nearest(center).distance; };
    size_t count = 0;
    for (Collider* collider : Roster<Collider>::All()) {
        if (layers.Contains(collider->Owner().Layer()) && distance(collider) <= radius) {
            InsertSorted(results, count, collider, distance);
        }
    }
    return results.first(count);
}

bool Physics::CheckSphere(Vec3 center, float radius, const LayerMask& layers) {
    Collider* found[1]{};
    return !OverlapSphere(center, radius, found, layers).empty();
}

std::span<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float length,
                                          const LayerMask& layers) {
    // Normalising a zero vector would give NaN, so it hits nothing. For others it makes `length`
    // count in world units: (0, 0, 5) becomes (0, 0, 1).
    if (direction == Vec3(0)) return {};
    direction = glm::normalize(direction);
    size_t count = 0;
    for (Collider* collider : Roster<Collider>::All()) {
        if (!layers.Contains(collider->Owner().Layer())) continue;
        if (const auto hit = collider->WorldVolume().Raycast(origin, direction, length)) {
            InsertSorted(results, count, RaycastHit{collider, hit->point, hit->normal, hit->distance},
                         [](const RaycastHit& entry) { return entry.distance; });
        }
    }
    return results.first(count);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, const LayerMask& layers) {
    RaycastHit hit;
    if (RaycastAll(origin, direction, {&hit, 1}, length, layers).empty()) return std::nullopt;
    return hit;
}

}  // namespace engine::inline physics
