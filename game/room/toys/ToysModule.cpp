/*
 * Hands the main room's toy component types to ContentTypes, one template argument for each type.
 * Nothing is created or started here. The calls are grouped much as the included folders are:
 * display and animation lists, rides and instruments, toys for several creatures, the ball pit,
 * loose toys, and small effects.
 */
#include "game/room/toys/ToysModule.h"

#include "engine/content/ContentTypes.h"
#include "game/room/display/ToyCheats.h"
#include "game/room/toys/effects/Ground2D.h"
#include "game/room/toys/effects/JumpEffect.h"
#include "game/room/toys/effects/ObjectBounce.h"
#include "game/room/toys/effects/RandomItemShake.h"
#include "game/room/toys/groups/ToyFerrisWheel.h"
#include "game/room/toys/groups/ToySeesaw.h"
#include "game/room/toys/groups/ToyVolleyBall.h"
#include "game/room/toys/loose/LavaLampToy.h"
#include "game/room/toys/loose/ToyBall.h"
#include "game/room/toys/loose/ToyBox.h"
#include "game/room/toys/pits/ToyBallPit.h"
#include "game/room/toys/rides/Instruments.h"
#include "game/room/toys/rides/ToyBathtub.h"
#include "game/room/toys/rides/ToyBubbleMachine.h"
#include "game/room/toys/rides/ToyJumpRope.h"
#include "game/room/toys/rides/ToySkate.h"
#include "game/room/toys/rides/ToySlide.h"
#include "game/room/toys/rides/ToySlingshot.h"
#include "game/room/toys/rides/ToySwing.h"
#include "game/room/toys/rides/ToyTrampoline.h"
#include "game/room/toys/rides/ToyTreadmill.h"
#include "game/room/toys/rides/TreeToy.h"

namespace game::inline room {

void StartToysModule() {
    ContentTypes::AddComponents<ItemsDisplayMainRoom, ToyCheats, ToyAnimations, JumpRopeAnimations>();
    ContentTypes::AddComponents<ToyTrampoline, ToyTreadmill, ToySlide, ToySwing, ToySkate, ToyJumpRope, TreeToy,
                                ToyBubbleMachine, ToyBathtub, ToySlingshot, ToyDrums, ToyPiano, InstrumentNote>();
    // A seat is a component of its own, so it is listed beside its toy. The seesaw and the wheel
    // each name their seats as a required field, and each of those seats names its toy in return.
    ContentTypes::AddComponents<ToySeesaw, ToySeesawBase, ToyVolleyBall, ToyVolleyBallSeat, ToyFerrisWheel,
                                FerrisWheelSeatBase>();
    ContentTypes::AddComponents<ToyBallPit, ToyBallPitSlide, BallPitBall, BallPitSeat, TurbulenceArea>();
    ContentTypes::AddComponents<ToyBall, ToyBox, AnimationListToyBox, LavaLampToy, LavaLampToyAnimations>();
    // None of these seats a creature: JumpEffect is an ItemEffect, and the other three are plain
    // components.
    ContentTypes::AddComponents<Ground2D, JumpEffect, ObjectBounce, RandomItemShake>();
}

}  // namespace game::inline room
