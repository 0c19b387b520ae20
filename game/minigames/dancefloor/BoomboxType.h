/*
 * Lists the boombox types, with `None` first and therefore zero.
 */
#pragma once

#include "game/Game.h"

namespace game::inline minigames {

BOOST_DEFINE_ENUM_CLASS(BoomboxType, None, Flower, Fluffy, Unicorn)

}  // namespace game::inline minigames
