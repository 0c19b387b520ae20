#pragma once

#include <span>
#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/physics/plane/Body2D.h"
#include "engine/physics/plane/Collider2D.h"

namespace engine::inline physics {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0};
    float distance = 0;
};

/// Questions to the 2D world. They see every active collider, triggers included, as it is at this very moment. Overlaps
/// come frontmost (lowest z) first. Those with `results` fill its front, return that part and allocate nothing.
namespace Physics2D {

Collider2D* OverlapPoint(Vec2 point, const LayerMask& layers = LayerMask::All());
std::vector<Collider2D*> OverlapPointAll(Vec2 point, const LayerMask& layers = LayerMask::All());

Collider2D* OverlapBox(Vec2 center, Vec2 size, const LayerMask& layers = LayerMask::All());
std::span<Collider2D*> OverlapBox(Vec2 center, Vec2 size, std::span<Collider2D*> results,
                                  const LayerMask& layers = LayerMask::All());

Collider2D* OverlapCircle(Vec2 center, float radius, const LayerMask& layers = LayerMask::All());
std::span<Collider2D*> OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results,
                                     const LayerMask& layers = LayerMask::All());

/// What a ray hits, nearest first. A collider that it starts in is hit at distance 0.
std::span<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                                   float length = INFINITY, const LayerMask& layers = LayerMask::All());

}  // namespace Physics2D

}  // namespace engine::inline physics
