#pragma once

#include "game/Game.h"

namespace game::inline room {

/// Keys a creature's cooldown, and by its name an arcade machine's saved unlock.
BOOST_DEFINE_ENUM_CLASS(ToyType, Plane, Treadmill, Skate, Trampoline, Slide, Cannon, RockingHorse, Ball, Owl, Box,
                        Seesaw, BallPit, Xylophone, Drums, ClothesRack, FerrisWheel, Tunnel, Microphone, DressUp,
                        AirHockey, CottonCandyMachine, HammerToy, Karaoke, ChristmasMachine, HairColoring)

}  // namespace game::inline room
