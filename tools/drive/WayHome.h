#pragma once

#include <string>

#include "tools/drive/Hand.h"

namespace tools::inline drive {

/// Goes back to the main room as a child would, by the buttons that the screen offers alone: what closes a popup or an
/// ad, then the way out of a game or another room. Time passes while the game fades or loads, but the clock is never
/// moved. Returns what was wrong if the room is not free to play in after a few touches; empty when it is.
std::string GoHome(GameRun& game, Hand& hand);

}  // namespace tools::inline drive
