#pragma once

#include "game/Game.h"

namespace game::inline minigames {

void StartJumperModule();

}  // namespace game::inline minigames
