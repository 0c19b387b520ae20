// What the main room does with a creature that is dropped on something.

#include "engine/physics/Physics2D.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/portal/PortalController.h"
#include "game/frame/colliders/Collideable.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/rooms/World.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline frame {

namespace {

bool TryMatchingMachine(const Object& target, BaseAnimalBehaviour& animal) {
    const Handle<Machine> machine = World::Instance()->machine;
    auto* const pod = target.GetComponent<MachinePod>();
    return machine && pod && machine->TryPutAnimalInPod(animal, *pod);
}

bool TryPortal(const Object& target, BaseAnimalBehaviour& animal) {
    const auto leave = [] { BaseRoomController::ChangeScene(Scenes::Portal, false); };
    return PortalController::Instance() && PortalController::Instance()->TryEnterPortal(animal, target, leave);
}

bool TryDoor(const Object& target, BaseAnimalBehaviour& animal) {
    auto* const door = target.GetComponent<RoomEntrance>();
    if (!door || !door->IsUnlocked()) return false;
    AnalyticsTracker::TrackArcadeEntranceInteraction(true, true);
    door->BeginTransition(animal);
    return true;
}

bool TryFairy(const Object& target, BaseAnimalBehaviour& animal) {
    auto* const fairy = target.GetComponentInParent<FairyGirlBehaviour>();
    return fairy && CharacterInteractionManager::TryInteract(*fairy, animal);
}

/// The target's marker says what it stands for; failing that, it is part of the nearest thing that takes touches.
bool TrySeat(const Object& target, BaseAnimalBehaviour& animal) {
    const auto* const marker = target.GetComponent<Collideable>();
    if (marker && marker->toy && marker->toy->EquipToy(&animal)) return true;
    if (marker && marker->bed && marker->bed->TrySeat(animal, false)) return true;

    auto* const whole = target.GetComponentInParent<ITouchable>();
    if (auto* const toy = dynamic_cast<ToyBase*>(whole)) return toy->EquipToy(&animal);
    auto* const bed = dynamic_cast<BedBehaviour*>(whole);
    return bed && bed->TrySeat(animal, false);
}

/// In order of precedence. Each says whether it took the creature.
constexpr bool (*TAKERS[])(const Object&, BaseAnimalBehaviour&) = {TryMatchingMachine, TryPortal, TryDoor, TryFairy,
                                                                   TrySeat};

}  // namespace

void World::OnAnimalRelease(BaseAnimalBehaviour& animal, const OrvaTouch& touch) {
    const Object* const target = GetCollisionObject(touch.pos);
    if (!target) return;
    for (const auto take : TAKERS) {
        if (take(*target, animal)) return;
    }
    // A passer-by or a piece of trash in front of a seat does not spoil the drop.
    for (const Collider2D* const behind : Physics2D::OverlapPointAll(touch.pos)) {
        if (&behind->Owner() != target && behind->GetComponent<Collideable>() && TrySeat(behind->Owner(), animal))
            return;
    }
}

}  // namespace game::inline frame
