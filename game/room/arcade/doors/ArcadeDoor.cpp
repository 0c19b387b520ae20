/*
 * Runs what both ends of the lift share, from the drop of a creature to its departure.
 * BeginTransition makes it the passenger, Tick moves it towards vivletBone frame by frame, and
 * OnJumpedIn hangs it there and starts the derived door's Depart. With no passenger, Tick watches
 * for hovering instead. Setting isBusy halts both halves of Tick, which is how a show takes over
 * the door.
 */
#include "game/room/arcade/doors/ArcadeDoor.h"

#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/colliders/HoverFeedback.h"

namespace game::inline room {

void ArcadeDoor::Describe(Fields& fields) {
    RoomEntrance::Describe(fields);
    fields.Required("animations", animations);
    fields.Required("vivletBone", vivletBone);
    fields.Required("enterSfx", enterSfx);
    fields.Required("exitSfx", exitSfx);
}

void ArcadeDoor::Tick() {
    if (!IsUnlocked() || isBusy) return;
    if (const auto passenger = Animal()) {
        return passenger->PerformJumpUpdate(passenger->Position(), vivletBone->Position(), [this] { OnJumpedIn(); });
    }

    const bool hovered = isPointerDown || (feedback && feedback->hovering);
    // The exchange stores the new value and compares the old one, so OnHoverChanged runs once per
    // change and not on every frame.
    if (std::exchange(isHovering, hovered) != hovered) OnHoverChanged(hovered);
}

void ArcadeDoor::BeginTransition(BaseAnimalBehaviour& passing) {
    if (!IsFree()) return;
    SetAnimal(passing);
    if (const auto selection = passing.BeginTeleportingToRoom(targetRoom)) SelectEntranceAnimal(*selection);
    passing.EquipWithForce(Direction::Neutral);
}

void ArcadeDoor::OnJumpedIn() {
    const auto passenger = Animal();
    // From here Tick returns early; otherwise it would go on with the jump while Depart plays.
    // Once parented to the bone, the passenger is carried along by the door's clips.
    isBusy = true;
    passenger->SetKinematic(true);
    passenger->animController->ResetAllMainTracks();
    passenger->Owner().SetParent(vivletBone.Get());
    Start(Depart(passenger));
}

Handle<AudioSource> ArcadeDoor::PlaySound(const Asset<AudioClip>& clip) const {
    return SoundController::PlaySound(clip, true, Owner().Position().x);
}

void ArcadeDoor::SetMasked(const BaseAnimalBehaviour& passenger, bool masked) {
    passenger.animController->SkeletonComponent()->maskInteraction =
        masked ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
}

}  // namespace game::inline room
