// The part of World that keeps the matching machine and the portal.

#include "game/creatures/roster/AnimalController.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/portal/PortalController.h"
#include "game/frame/progress/Saveable.h"
#include "game/frame/rooms/World.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

// This records that the gift was handed out, while the next key records that the machine stands in
// the room. A player may have the first without the second.
constexpr std::string_view MACHINE_OFFERED_KEY = "MatchingMachineUnlocked";
constexpr std::string_view MACHINE_PLACED_KEY = "MatchingMachine";

}  // namespace

void World::LoadMachines() {
    matchingMachineUnlocked = SavedData::GetInt(MACHINE_OFFERED_KEY) == 1;
    if (SavedData::GetInt(MACHINE_PLACED_KEY) == 1) PlaceMatchingMachine(matchingMachinePosition);
    PortalController::Instance()->InitPortal();
}

void World::TryOfferMatchingMachine() {
    // With one animal or none nothing happens. The first call with two or more makes the gift, and
    // the flags set below turn later calls away, also after LoadMachines reads them back.
    if (matchingMachineUnlocked || AnimalController::TotalAnimalCount() <= 1) return;
    matchingMachineUnlocked = true;
    SavedData::SetInt(MACHINE_OFFERED_KEY, 1);
    CreateGift(GiftboxType::MatchingMachine);
}

void World::PlaceMatchingMachine(Vec3 position) {
    // LoadMachines comes through here as well, so a restored machine writes the 1 that it was just
    // read from.
    SavedData::SetInt(MACHINE_PLACED_KEY, 1);
    if (machine) return;
    machine = Instantiate<Machine>(templateMatchingMachine, position, gameParent.Get());
    machine->Owner().AddComponent<Saveable>().key = MACHINE_PLACED_KEY;
}

void World::TryUnlockPortal(BaseAnimalBehaviour& adult) {
    PortalController::Instance()->TryUnlockPortal(adult);
}

}  // namespace game::inline frame
