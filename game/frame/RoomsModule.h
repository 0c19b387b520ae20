#pragma once

#include "game/Game.h"

namespace game::inline frame {

/// Registers the components of the start-up screens, the rooms, their scenery and the activity frame.
void StartRoomsModule();

}  // namespace game::inline frame
