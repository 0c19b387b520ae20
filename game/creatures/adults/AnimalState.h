#pragma once

#include "game/Game.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(AnimalState, None, Walking, Running, Waiting, Dragging, GetBackUp, Talking, InToy, Eating,
                        InPod, Sleeping, PhysicsTakeOver, MidAir, ShowAffection, Pooping, InBed, WaitingForFood,
                        StopForFood, Dizzy, Dancing, Jumping, JumpingIntoPortal, TeleportingToRoom, ManualControl,
                        InteractingWithFairy)

/// How far a creature is through a visit to a bed.
enum class AnimalBedState { Empty, Equipping, Equipped, Removing, Removed };

/// No jump, crouching to take off, on the arc, crouching to land.
enum class JumpState { Neutral, Start, InAir, End };

/// How the player last let go of a creature. Toys and beds leave one alone that was swiped hard.
enum class InteractionTypes { None, StrongSwipe, Drop };

/// What a creature carries while it is in a bed.
struct BedSeatData {
    int seat = 0;
    bool showTimer = true;
    /// It walked or fell in, as opposed to being dropped there or found there at the start.
    bool enterOnCollision = false;
};

}  // namespace game::inline creatures
