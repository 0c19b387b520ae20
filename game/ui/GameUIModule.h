#pragma once

#include "game/Game.h"

namespace game::inline ui {

/// Registers the popups, buttons, timers, hints and small effects that every screen is made of.
void StartGameUIModule();

}  // namespace game::inline ui
