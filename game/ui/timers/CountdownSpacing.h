#pragma once

#include <span>
#include <vector>

#include "game/Game.h"

namespace game::inline ui {

class Timer;

/// Countdowns that stand side by side, over eggs laid next to each other, are kept from covering one another. Taken
/// from the left, one that would touch a countdown already placed moves a little to the right where that is enough, and
/// otherwise rises just above it.
namespace CountdownSpacing {

/// The space kept between two countdowns, in world units.
inline constexpr float GAP = 0.08f;
/// Further than this to the right, a countdown would no longer stand over its egg, and rises instead.
inline constexpr float MAX_NUDGE = 0.5f;

/// How far to move each of the boxes, which stand at `homes` when not moved, so that no two overlap.
std::vector<Vec2> Shifts(std::span<const Rect> homes, float gap = GAP);

/// Moves those of the countdowns that are shown as `Shifts` gives, and back again once there is room.
void KeepApart(std::span<Timer* const> countdowns);

}  // namespace CountdownSpacing

}  // namespace game::inline ui
