#pragma once

#include <optional>
#include <span>

#include "engine/physics/Listeners.h"
#include "engine/physics/space/Body.h"
#include "engine/physics/space/Collider.h"

namespace engine::inline physics {

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions to the 3D world. They see every active collider, triggers included, as it is at this very moment, and
/// allocate nothing: those with `results` fill its front and return that part.
namespace Physics {

/// The colliders that a sphere touches, nearest first.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                                   const LayerMask& layers = LayerMask::All());
bool CheckSphere(Vec3 center, float radius, const LayerMask& layers = LayerMask::All());

/// What a ray hits, nearest first. It does not hit a collider that it starts in.
std::span<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float length = INFINITY,
                                 const LayerMask& layers = LayerMask::All());
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length = INFINITY,
                                  const LayerMask& layers = LayerMask::All());

}  // namespace Physics

}  // namespace engine::inline physics
