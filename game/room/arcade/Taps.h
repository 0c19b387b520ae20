#pragma once

#include "engine/core/Screen.h"
#include "engine/input/PointerEvent.h"
#include "game/Game.h"

namespace game::inline room {

/// The room moves with a finger that scrolls it, so that finger lifts on the thing that it came down on, and clicks it.
inline bool WasScroll(const PointerEvent& click) {
    constexpr float LEAST_SHARE_OF_HEIGHT = 0.06f;
    return glm::distance(click.position, click.pressPosition) > LEAST_SHARE_OF_HEIGHT * Screen::Size().y;
}

}  // namespace game::inline room
