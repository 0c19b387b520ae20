#pragma once

#include <boost/describe/enum.hpp>

namespace game::inline frame {

/// What a scene can ask the music to be.
BOOST_DEFINE_ENUM_CLASS(Track, None, Basketball, Jumper, Intro, MainRoom, Mask, Drawing, Dancing, Portal, DanceFloor1,
                        DanceFloor2, DanceFloor3, ArcadeRoom, Naming, BodyPaint)

}  // namespace game::inline frame
