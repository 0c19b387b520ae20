#pragma once

#include "game/Game.h"

namespace game::inline room {

/// Registers the main room's toys and their display.
void StartToysModule();

}  // namespace game::inline room
