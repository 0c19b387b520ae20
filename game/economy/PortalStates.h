#pragma once

#include "game/Game.h"

namespace game::inline economy {

/// What the next run through the portal is played for. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(PortalStates, Unavailable, SpawnEgg, SpawnCoins, SpawnTune)

}  // namespace game::inline economy
