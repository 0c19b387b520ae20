#pragma once

#include "game/Game.h"

namespace game::inline looks {

/// Both the names and the numbers are saved.
BOOST_DEFINE_ENUM_CLASS(HairColor, Default, Red, Pink, Blue, Green, Orange, Yellow)

/// What stands between the player and a spray can.
BOOST_DEFINE_ENUM_CLASS(LockType, None, Free, Adlock, CoinsLock)

}  // namespace game::inline looks
