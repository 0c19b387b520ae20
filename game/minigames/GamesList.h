#pragma once

#include "game/Game.h"

namespace game::inline minigames {

/// What the games menu can start. Names are saved.
BOOST_DEFINE_ENUM_CLASS(GamesList, Jumper, Drawing, Basketball, Dancing, JumperPortal, DanceFloor, DressUp,
                        HairColoring, Naming, BodyPainting)

}  // namespace game::inline minigames
