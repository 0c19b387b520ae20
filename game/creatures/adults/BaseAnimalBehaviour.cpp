/*
 * Sets a grown creature up and advances it every tick. `Init` gives it its data and look, and
 * `InitStart` then arms its needs and picks its first state. From there `Tick` looks after sound
 * and dialog, then needs, walking and state, in that order. A jump to a target ends the tick
 * early, so the later steps wait until it has landed. The remaining methods are thin helpers over
 * the animation controller, the tint listener and the one sound that is kept track of.
 */
#include "game/creatures/adults/BaseAnimalBehaviour.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/tint/UnicornEnvironmentListener.h"
#include "game/creatures/meetings/AnimalDialog.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/Saveable.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/looks/skins/UnicornSkinController.h"
#include "game/ui/timers/CoolDownTimer.h"
#include "sdk/core/SavedData.h"

namespace game::inline creatures {

namespace {

/// Below this height it has fallen through the floor, and is put back at this depth.
constexpr float LOST_HEIGHT = -5;
constexpr float RESCUE_DEPTH = 1;

}  // namespace

BaseAnimalBehaviour::BaseAnimalBehaviour() = default;
BaseAnimalBehaviour::~BaseAnimalBehaviour() = default;

// The optional numbers are those with a working default in the class, such as 90 and 180 for the
// eat times, while the required ones start at 0 there. `listener` is the only part that may be
// absent, so it is tested before each use here.
void BaseAnimalBehaviour::Describe(Fields& fields) {
    fields.Required("animController", animController);
    fields.Required("skinController", skinController);
    fields.Optional("listener", listener);
    fields.Required("mindBubble", mindBubble);
    fields.Required("coolDownTimer", coolDownTimer);
    fields.Required("rigidBody", rigidBody);
    fields.Required("sphereCollider", sphereCollider);
    fields.Required("touchableCollider", touchableCollider);

    fields.Required("trashTimeMin", trashTimeMin);
    fields.Required("trashTimeMax", trashTimeMax);
    fields.Optional("minAdultEatTime", minAdultEatTime);
    fields.Optional("maxAdultEatTime", maxAdultEatTime);
    fields.Optional("hungryWaitTime", hungryWaitTime);
    fields.Optional("affectionTime", affectionTime);
    fields.Optional("poopTime", poopTime);
    fields.Optional("ignoreCollisionTime", ignoreCollisionTime);
    fields.Optional("moveForce", moveForce);
    fields.Optional("moveDrag", moveDrag);
    fields.Optional("maxThrowVelocity", maxThrowVelocity);
    fields.Required("jumpHeight", jumpHeight);
    fields.Required("walkStuckTimeout", walkStuckTimeout);
    fields.Required("walkStuckSpeedThreshold", walkStuckSpeedThreshold);
    fields.Required("groundMask", groundMask);
    fields.Required("pMat", pMat);
    fields.Required("pMatRagdoll", pMatRagdoll);
}

void BaseAnimalBehaviour::OnActivated() {
    // Resetting a track restores the slots' own colours.
    ListenWhileActive(animController->OnResetTrack, [this] { ApplyTint(); });
}

void BaseAnimalBehaviour::OnStarted() {
    const float roomRadius = BaseRoomController::AnimalColliderRadius();
    // A room radius of 0 means that the room sets none, and the collider's own radius counts.
    colliderRadius = roomRadius != 0 ? roomRadius : sphereCollider->Radius();

    // The sphere rests on this room's slope just when the hooves do.
    const float slope = RoomRestrictions::GetYFromZ(1) - RoomRestrictions::GetYFromZ(0);
    // A sphere resting on a slope has its centre radius * sqrt(1 + slope²) above the floor point
    // straight below it. With radius 0.5 and slope 0.75 that is 0.5 * 1.25 = 0.625, where a level
    // floor would give 0.5.
    colliderCenter = {0, colliderRadius * std::hypot(1.f, slope), 0};
    ResetBody();
}

void BaseAnimalBehaviour::Tick() {
    // A finished sound is let go here, so that `StopSound` does not go after a source that has
    // already fallen silent.
    if (animalAudio && !animalAudio->IsPlaying()) animalAudio = nullptr;
    if (dialog) dialog->Tick();
    if (state == AnimalState::Dragging && touch) CameraMovement::ScrollAtScreenEdge(touch->screenPos.x);

    if (jumpToTarget) {
        return PerformJumpUpdate(jumpStartPos, jumpToTarget->target, [this] {
            // The callback may start the next jump.
            const auto onLanded = std::exchange(jumpToTarget, {})->onLanded;
            // By now `jumpToTarget` is empty and the callback lives in a local, so a jump started
            // here is not wiped afterwards.
            if (onLanded) onLanded();
        });
    }

    if (state == AnimalState::InToy) LeaveToyIfSwiped();
    if (Position().y < LOST_HEIGHT) {
        // Only x survives the rescue; the height is that of the sloping floor at the new depth.
        SetPosition({Position().x, RoomRestrictions::GetYFromZ(RESCUE_DEPTH), RESCUE_DEPTH});
    }
    UpdateHunger();
    ResetBody();
    if (trashTimer > 0) trashTimer -= Time::Delta();
    UpdateBallInterest();
    if (IsIn({AnimalState::Walking, AnimalState::Dizzy})) {
        if (ignoreCollisionTimer >= 0) ignoreCollisionTimer -= Time::Delta();
        CheckArrival();
    }
    UpdateState();
    CheckWalkStuck();
}

void BaseAnimalBehaviour::Init(const AnimalData& creature) {
    // This comes first because `Kind()` reads it, and the skin, custom clip and particles below
    // all go by the kind.
    data = creature;
    animController->Init();
    skinController->Initialize();
    skinController->SetSkinWithClothes(Kind());
    animController->TryPlayCustomAnimation(Kind());
    animController->InitParticles(Kind());
    PlayAnimation(Animations::Idle, Playback::Loop);
    PlayAnimation(Animations::Neutral, Playback::Loop);
    if (Kind() == UnicornTypes::TallJelly_IAP) animController->SetUpdateMethod(true);
}

void BaseAnimalBehaviour::InitStart(bool fixedY) {
    interactType = InteractionTypes::None;
    if (fixedY) Owner().SetY(RoomRestrictions::GetYFromZ(Position().z));
    defaultMass = rigidBody->Mass();
    ScaleBy(0);
    ArmTrash();
    ArmHunger();

    const std::string greetedKey = fmt::format("animalId {}_first_time_appear", data.id);
    // Remembered by id, not by kind: creature 7 reads 0 the first time, stores 1 and shows
    // affection; on later starts it reads 1 and just waits.
    const bool isNew = SavedData::GetInt(greetedKey) == 0;
    if (isNew) SavedData::SetInt(greetedKey, 1);
    SetState(isNew ? AnimalState::ShowAffection : AnimalState::Waiting);

    if (listener) listener->SetUnicornType(Kind());
    ApplyTint();
}

void BaseAnimalBehaviour::InitSave(std::string key) {
    // Until this has run, `SavePosition` does nothing.
    saveable = Owner().AddComponent<Saveable>();
    saveable->key = std::move(key);
}

void BaseAnimalBehaviour::SavePosition() {
    if (saveable) saveable->ForceSave();
}

void BaseAnimalBehaviour::ApplyTint() {
    if (listener) listener->ForceUpdateVisuals();
}

TrackEntry BaseAnimalBehaviour::PlayAnimation(Animations animation, Playback playback, Direction direction,
                                              RequestOptions options) {
    return animController->PlayAnimation(animation, playback, direction, options);
}

void BaseAnimalBehaviour::QueueAnimation(Animations animation, Playback playback) {
    PlayAnimation(animation, playback, Direction::Neutral, {.sequence = true});
}

void BaseAnimalBehaviour::ResetTracks(std::initializer_list<AnimationTrack> tracks) {
    for (const AnimationTrack track : tracks) animController->ResetTrack(track);
}

void BaseAnimalBehaviour::SetBodyTimeScale(float scale) {
    animController->TrackMovement().SetTimeScale(scale);
}

bool BaseAnimalBehaviour::IsVisible() const {
    return animController->IsVisible();
}

// A one-shot neither stops the tracked sound nor becomes it, so `StopSound` cannot reach it later.
void BaseAnimalBehaviour::PlaySound(Sounds sound, float volume, bool spatial, bool oneShot) {
    if (!oneShot) StopSound();
    const auto source = SoundController::PlaySound(sound, volume, spatial, Position().x);
    if (!oneShot) animalAudio = source;
}

void BaseAnimalBehaviour::StopSound() {
    // The handle is cleared as it is handed over, so a second call finds nothing to stop.
    if (animalAudio) SoundController::StopSound(std::exchange(animalAudio, nullptr));
}

}  // namespace game::inline creatures
