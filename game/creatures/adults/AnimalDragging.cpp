// Being picked up, carried and thrown.

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/timers/CoolDownTimer.h"

namespace game::inline creatures {

using enum AnimalState;

namespace {

/// How far below the finger its hooves hang.
constexpr float HANG = 0.5f;
/// Its speed for each unit that it is behind the finger.
constexpr float FOLLOW_RATE = 20;

}  // namespace

void BaseAnimalBehaviour::OnTouch(const SharedTouch& finger) {
    if (isMovingByForce || jumpSetup) return;

    if (IsIn({Walking, Waiting, GetBackUp, Talking, InPod, MidAir, WaitingForFood, Dancing})) {
        coolDownTimer->Reset();
        touch = finger;
        interactType = InteractionTypes::None;
        SetState(Dragging);
        BaseRoomController::SetDraggingObject(Owner());
    } else if (state == InToy) {
        touch = finger;
        if (activeToy) activeToy->OnTouch(finger);
    }
}

void BaseAnimalBehaviour::StartDragging() {
    SetParent(AnimalController::Parent());
    PlaySound(Sounds::AnimalPickup, 2, false);
    PlayAnimation(Animations::Surprise, Playback::Loop);
    QueueAnimation(Animations::Empty, Playback::Once);
    ignoreCollisionTimer = 0;
    PlayDraggingAnimations();
    rigidBody->SetUseGravity(false);
    SetKinematic(false);
}

void BaseAnimalBehaviour::FollowFinger() {
    if (!touch) return;
    const Vec3 finger = BaseRoomController::GameCamera()->ScreenToWorld(touch->screenPos);
    const float height = finger.y - HANG;
    // Held no deeper than the middle of the floor, it stays in front of the furniture.
    const float midFloor = (RoomRestrictions::MIN_Z() + RoomRestrictions::MAX_Z) / 2;
    const float depth = std::min(RoomRestrictions::GetZFromY(height), midFloor);
    rigidBody->SetVelocity(FOLLOW_RATE * (Vec3(finger.x, height, depth) - Position()));
}

void BaseAnimalBehaviour::LeaveToyIfSwiped() {
    if (!touch || touch->gesture != TouchGesture::Swipe || !activeToy) return;
    // A swipe that the toy refuses is not kept for later.
    touch = nullptr;
    if (activeToy->forceRemoveAllowed && activeToy->IsEquipped()) activeToy->BeginRemove();
}

void BaseAnimalBehaviour::ReleaseIfLifted() {
    if (touch && !touch->HasEnded() && InputManager::IsTouching()) return;

    EnableRagdoll();
    rigidBody->SetMass(defaultMass);
    rigidBody->SetVelocity(ClampLength(rigidBody->Velocity(), maxThrowVelocity));
    interactType = InteractionTypes::Drop;
    SetState(GetBackUp);
    if (const SharedTouch lifted = std::exchange(touch, nullptr)) {
        BaseRoomController::TryInteractWithReleasedAnimal(*this, *lifted);
    }
}

}  // namespace game::inline creatures
