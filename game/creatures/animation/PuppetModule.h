#pragma once

#include "game/Game.h"

namespace game::inline creatures {

void StartPuppetModule();

}  // namespace game::inline creatures
