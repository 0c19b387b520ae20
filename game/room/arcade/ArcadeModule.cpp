/*
 * Hands the arcade's component types to ContentTypes in four batches: the doors, the room-wide
 * pieces, air hockey and the other machines.
 */
#include "game/room/arcade/ArcadeModule.h"

#include "engine/content/ContentTypes.h"
#include "game/room/arcade/ArcadeRoomLights.h"
#include "game/room/arcade/ArcadeRoomToysController.h"
#include "game/room/arcade/ArcadeUnlockableToy.h"
#include "game/room/arcade/UnlockableItems.h"
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/room/arcade/machines/CottonCandyMachine.h"
#include "game/room/arcade/machines/HammerToy.h"
#include "game/room/arcade/machines/ToyKaraoke.h"

namespace game::inline room {

void StartArcadeModule() {
    // ArcadeDoor is not in the list because it is abstract; its two concrete ends are, with the
    // rig animations that the doors play.
    ContentTypes::AddComponents<ArcadeRoomEntrance, ArcadeRoomExit, ArcadeRoomEntranceAnimations>();
    ContentTypes::AddComponents<ArcadeRoomToysController, ArcadeUnlockableToy, ArcadeRoomLights, TunesLockedItem>();
    // The air hockey types have no include of their own here and arrive through
    // ArcadeUnlockableToy.h.
    ContentTypes::AddComponents<AirHockey, AirHockeySeat, AirHockeyAnimations>();
    ContentTypes::AddComponents<CottonCandyMachine, CottonCandyMachineAnimations, HammerToy, HammerToyAnimations,
                                ToyKaraoke, KaraokeAnimations>();
}

}  // namespace game::inline room
