/*
 * Starts the ride's animation and sound when the creature has landed, and ends both as it starts
 * to leave.
 */
#include "game/room/toys/rides/ToySkate.h"

#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

void ToySkate::EndEquip() {
    ToyBase::EndEquip();
    DisableAnimalCollider();
    animator->Play("SkateboardAnim");
    // The sound is held so that `BeginRemove` can cut it off when the stay ends before it does.
    skateSound.Hold(PlaySound(Sounds::SkateboardRide));
    animal->PlayAnimation(Animations::Skate, Playback::Once, Direction::Right);
    animal->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right);
}

void ToySkate::BeginRemove() {
    ToyBase::BeginRemove();
    // Leaving the ride's state puts the board back.
    animator->Play("Empty");
    skateSound.Stop();
}

}  // namespace game::inline room
