#pragma once

#include "engine/core/Math.h"

namespace engine::inline physics {

/// The pull of gravity along y, in units per second squared.
inline constexpr float GRAVITY = -9.81f;

enum class ForceMode {
    Force,           ///< Acts during the next physics step only: the velocity changes by force x step / mass.
    Acceleration,    ///< Like Force, whatever the mass.
    Impulse,         ///< Changes the velocity at once, by impulse / mass.
    VelocityChange,  ///< Like Impulse, whatever the mass.
};

/// The share of its speed that a body keeps over `seconds` against a per-second `drag`.
inline float KeptAgainstDrag(float drag, float seconds) {
    return std::max(0.f, 1 - drag * seconds);
}

}  // namespace engine::inline physics
