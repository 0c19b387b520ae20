#pragma once

#include "game/Game.h"

namespace game::inline frame {

/// The kind of a room, or where a door leads. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(RoomType, Undefined, Main, Arcade, Naming, Basketball, BodyPaint)

}  // namespace game::inline frame
