#pragma once

namespace engine::inline physics {

/// Registers bodies, colliders and joints, the physics step, and colliders as things that a pointer can hit.
void StartPhysicsModule();

}  // namespace engine::inline physics
