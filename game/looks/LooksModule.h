#pragma once

#include "game/Game.h"

namespace game::inline looks {

void StartLooksModule();

}  // namespace game::inline looks
