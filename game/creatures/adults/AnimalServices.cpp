// What toys, pods, beds, food, dances and doors ask of a creature.

#include "engine/physics/Physics2D.h"
#include "game/creatures/MachinePod.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/timers/CoolDownTimer.h"

namespace game::inline creatures {

using enum AnimalState;

namespace {

constexpr float HURRIED_CLIP_SPEED = 2;

// Reached through Global and not through a creature, so listeners need no particular creature to
// subscribe to.
struct TeleportStatus {
    Event<UnicornTypes> onUpdate;
};

}  // namespace

bool BaseAnimalBehaviour::CanInteract() const {
    // Any jump phase rules it out, even when the state itself would allow it.
    return jumpState == JumpState::Neutral && !IsIn({Dizzy, Dancing, Jumping, InteractingWithFairy});
}

bool BaseAnimalBehaviour::CanInteractWithChar() const {
    // jumpToTarget is checked as well as the jump phase, so a creature with a jump on order is not
    // claimed by another.
    return IsIn({Walking, Waiting, Dragging, GetBackUp}) && CanInteract() && !jumpToTarget;
}

bool BaseAnimalBehaviour::CanWait() const {
    return state == Walking && !jumpToTarget;
}

bool BaseAnimalBehaviour::CanEat() const {
    return IsIn({Walking, Waiting, WaitingForFood, StopForFood}) && !jumpToTarget;
}

bool BaseAnimalBehaviour::CanDance() const {
    return IsIn({Walking, Waiting, Talking, WaitingForFood, StopForFood}) && !jumpToTarget;
}

// Asking has a side effect: the mind bubble is hidden even if the answer is no.
bool BaseAnimalBehaviour::CanUseObject(const Object& thing) {
    mindBubble->Hide();
    return coolDownTimer->IsCoolDownCompleteForObject(&thing);
}

void BaseAnimalBehaviour::UseToy(Handle<ToyBase> toy) {
    // Set before the change of state. Leaving InToy clears activeToy, but SetState ignores a move
    // from InToy to InToy, so a handover keeps the new toy.
    activeToy = toy;
    touch = nullptr;
    Owner().SetAngles(Vec3(0));
    rigidBody->SetUseGravity(false);
    rigidBody->SetVelocity(Vec3(0));
    SetState(InToy);
}

void BaseAnimalBehaviour::BeginEquipToy() {
    SetKinematic(true);
    Owner().SetAngles(Vec3(0));
    // This lasts until the next state starts, which puts the rate back to 1.
    SetBodyTimeScale(HURRIED_CLIP_SPEED);
}

void BaseAnimalBehaviour::EquipWithForce(Direction direction) {
    jumpClip = PlayAnimation(Animations::InTheAir, Playback::Once, direction);
    // With the phase already at InAir, a jump set up after this skips the crouch and goes straight
    // onto the arc.
    jumpState = JumpState::InAir;
}

void BaseAnimalBehaviour::EndEquipToy() {
    ResetTracks({AnimationTrack::Body});
    PlayAnimation(Animations::Idle, Playback::Loop, Direction::Neutral, {.isInToy = true});
    PlayAnimation(Animations::ClickEmotions, Playback::Once);
    QueueAnimation(Animations::Neutral, Playback::Loop);
}

void BaseAnimalBehaviour::BeginRemove() {
    ResetTracks({AnimationTrack::Face, AnimationTrack::Body});
}

void BaseAnimalBehaviour::EndRemove(Object* cooldownObject) {
    Owner().SetAngles(Vec3(0));
    SetState(Walking);
    // The cool-down makes CanUseObject refuse this same thing for a while, so it does not go
    // straight back in.
    coolDownTimer->StartTimer(cooldownObject);
    sphereCollider->SetEnabled(true);
    EnableRagdoll();
    ScaleBy(0);
}

void BaseAnimalBehaviour::PutInsidePod(MachinePod& pod) {
    mindBubble->Hide();
    // The parent comes first, since the zero position is relative to it.
    Owner().SetParent(pod.podSnap);
    Owner().SetLocalPosition(Vec3(0));
    SetState(InPod);

    // After the change of state, since leaving the old one may set the body free.
    Sleep();
    rigidBody->SetUseGravity(false);
    // This too must follow SetState: if it was in a pod already, leaving that state turns the
    // trigger off.
    sphereCollider->SetTrigger(true);
    // PhysicsTick skips the ground test in a pod, so the value set here stays.
    isGrounded = true;
    // Stored last, because leaving an earlier InPod state clears it.
    machinePod = pod;
}

void BaseAnimalBehaviour::RemoveFromPod() {
    sphereCollider->SetTrigger(false);
    // The pod has to be used before SetState, which forgets it on leaving InPod.
    if (machinePod) machinePod->boxCol->SetEnabled(true);
    touchableCollider->SetEnabled(true);
    SetState(Walking);
    sphereCollider->SetEnabled(true);
    EnableRagdoll();
    machinePod = nullptr;
}

void BaseAnimalBehaviour::InitBedSeatData(int seat, bool showTimer, bool enterOnCollision) {
    bedData = {seat, showTimer, enterOnCollision};
}

bool BaseAnimalBehaviour::IsSleeping() const {
    return PlayerDataManager::IsVivletAsleep(Kind());
}

void BaseAnimalBehaviour::Eat(FoodType) {
    SetState(Eating);
}

void BaseAnimalBehaviour::DancingStateEnd() {
    // The callback is taken out before it runs, so it fires once and may register a new one for
    // the next dance.
    if (const auto onEnd = std::exchange(OnDancingStateEnd, {})) onEnd();
}

std::optional<AnimalSelectionData> BaseAnimalBehaviour::BeginTeleportingToRoom(RoomType target,
                                                                               std::function<void()> callback) {
    // An empty result means that it is already in that room and nothing was changed.
    if (target == BaseRoomController::GetRoomType()) return std::nullopt;

    // Assigned directly, so the leaving steps of the old state are skipped and the bed rule in
    // SetState cannot hold it back.
    state = TeleportingToRoom;
    // Basketball keeps it walking here and is the one target for which the callback runs.
    // Undefined removes its object, and any other room leaves it in TeleportingToRoom.
    if (target == RoomType::Basketball) {
        SetState(Walking);
        if (callback) callback();
    } else if (target == RoomType::Undefined) {
        Owner().Destroy();
    }
    return AnimalSelectionData::Of(Kind());
}

Event<UnicornTypes>& BaseAnimalBehaviour::OnUpdateTeleportStatus() {
    return Global<TeleportStatus>().onUpdate;
}

}  // namespace game::inline creatures
