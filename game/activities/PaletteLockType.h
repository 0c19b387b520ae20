#pragma once

#include "game/Game.h"

namespace game::inline activities {

/// The colouring palettes that must be unlocked. The names are their save keys.
BOOST_DEFINE_ENUM_CLASS(PaletteLockType, Colors, Effects1, Effects2)

}  // namespace game::inline activities
