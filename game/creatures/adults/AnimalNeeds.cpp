// Hunger, trash and poop.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/room/care/TrashController.h"

namespace game::inline creatures {

void BaseAnimalBehaviour::ArmHunger() {
    adultHungerTime = Random::Range(minAdultEatTime, maxAdultEatTime);
    adultHungerTimer = 0;
}

void BaseAnimalBehaviour::UpdateHunger() {
    adultHungerTimer += Time::Delta();
    // Asking freezes it where it is, so a pang waits until it has nothing to do and is back on the floor.
    const bool isFree = state == AnimalState::Waiting || (state == AnimalState::Walking && isGrounded);
    if (adultHungerTimer < adultHungerTime || !isFree || isMovingByForce) return;

    hungerDisplayTime = static_cast<float>(Random::Range(5, 10));
    ArmHunger();
    mindBubble->Show(MindBubbleState::AdultEat, hungryWaitTime + hungerDisplayTime);
    SetState(AnimalState::WaitingForFood);
}

void BaseAnimalBehaviour::ArmTrash() {
    trashTimer = Random::Range(trashTimeMin, trashTimeMax);
}

void BaseAnimalBehaviour::CreateTrash(bool forcePoop) {
    ArmTrash();
    if (!forcePoop) return TrashController::CreateRandomTrash(Position());
    SetState(AnimalState::Pooping);
    TrashController::CreateTrashPoop(Position());
}

}  // namespace game::inline creatures
