#pragma once

#include <span>
#include <vector>

#include "game/Game.h"

namespace game::inline ui {

class Timer;

/// Countdowns that stand side by side, over eggs laid next to each other or over two sleepers in one bed, are kept from
/// covering one another and the faces of toys. Those that would touch in a row step a little apart; over eggs closer
/// than that, every other one rises just above its neighbours, and one that would cover a face rises above it.
namespace CountdownSpacing {

/// The space kept between two countdowns, in world units.
inline constexpr float GAP = 0.08f;
/// When two neighbours would have to part by more than this, one would no longer stand over its egg, and it rises
/// instead.
inline constexpr float MAX_NUDGE = 0.8f;

/// How far to move each of the boxes, which stand at `homes` when not moved, so that no two overlap, and none covers
/// one of the `keepClear` rectangles.
std::vector<Vec2> Shifts(std::span<const Rect> homes, std::span<const Rect> keepClear = {}, float gap = GAP);

/// Moves those of the countdowns that are shown as `Shifts` gives, and back again once there is room.
void KeepApart(std::span<Timer* const> countdowns, std::span<const Rect> keepClear = {});

}  // namespace CountdownSpacing

}  // namespace game::inline ui
