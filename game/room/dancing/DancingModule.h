#pragma once

#include "game/Game.h"

namespace game::inline room {

void StartDancingModule();

}  // namespace game::inline room
