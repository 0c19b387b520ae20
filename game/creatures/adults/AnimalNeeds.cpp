// Hunger, the ball, trash and poop.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/rooms/World.h"
#include "game/room/care/TrashController.h"
#include "game/room/toys/loose/ToyBall.h"

namespace game::inline creatures {

void BaseAnimalBehaviour::ArmHunger() {
    adultHungerTime = Random::Range(minAdultEatTime, maxAdultEatTime);
    adultHungerTimer = 0;
}

void BaseAnimalBehaviour::UpdateHunger() {
    // The timer runs on while it is busy, so an overdue pang comes as soon as it is free.
    adultHungerTimer += Time::Delta();
    // Asking freezes it where it is, so a pang waits until it has nothing to do and is back on the floor.
    const bool isFree = state == AnimalState::Waiting || (state == AnimalState::Walking && isGrounded);
    if (adultHungerTimer < adultHungerTime || !isFree || isMovingByForce) return;

    // Drawn before the bubble is shown, because both the bubble and the WaitingForFood state last
    // hungryWaitTime plus this.
    hungerDisplayTime = static_cast<float>(Random::Range(5, 10));
    ArmHunger();
    mindBubble->Show(MindBubbleState::AdultEat, hungryWaitTime + hungerDisplayTime);
    SetState(AnimalState::WaitingForFood);
}

void BaseAnimalBehaviour::UpdateBallInterest() {
    // There may be no world or no ball, and then it simply loses interest.
    const ToyBall* const ball = World::Instance() ? World::Instance()->ball.Get() : nullptr;
    const bool isFree = IsIn({AnimalState::Walking, AnimalState::Waiting}) && !IsUnderOrders();
    const bool wasInterested = std::exchange(interestedInBall, isFree && ball && ball->Attracts(Position()));
    if (!interestedInBall) return;
    // Entering Walking picks a destination of its own, so this has to come before the ball's
    // position is written over it.
    if (!wasInterested || state == AnimalState::Waiting) SetState(AnimalState::Walking);

    const Direction facing = LookDirection();
    destination = {ball->Owner().Position().x, ball->Owner().Position().z};
    moveDirection = destination - GroundPoint();
    // The clip is started again only when the ball has passed to its other side; starting it on
    // each call would keep it at its first frame.
    if (LookDirection() != facing) PlayAnimation(Animations::WalkDirectionalRandom, Playback::Loop, LookDirection());
}

void BaseAnimalBehaviour::ArmTrash() {
    trashTimer = Random::Range(trashTimeMin, trashTimeMax);
}

void BaseAnimalBehaviour::CreateTrash(bool forcePoop) {
    // Both kinds of trash restart the wait, so a forced poop also puts off the next random piece.
    ArmTrash();
    if (!forcePoop) return TrashController::CreateRandomTrash(Position());
    SetState(AnimalState::Pooping);
    TrashController::CreateTrashPoop(Position());
}

}  // namespace game::inline creatures
