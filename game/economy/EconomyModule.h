#pragma once

#include "game/Game.h"

namespace game::inline economy {

void StartEconomyModule();

}  // namespace game::inline economy
