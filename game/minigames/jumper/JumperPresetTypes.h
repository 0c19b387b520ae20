/*
 * Defines the kinds of jumper preset as an enum that Boost.Describe can reflect on.
 */
#pragma once

#include "game/Game.h"

namespace game::inline minigames {

BOOST_DEFINE_ENUM_CLASS(JumperPresetTypes, Normal, Portal)

}  // namespace game::inline minigames
