/*
 * Restarts the slide's animator for each ride and keeps the creature on the moving seat until
 * `slideFor` has passed. Leaving skips the usual jump out, as `BeginRemove` goes straight to
 * `EndRemove`.
 */
#include "game/room/toys/rides/ToySlide.h"

#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

namespace {

constexpr std::string_view SLIDE_STATE = "toy_slide_slideDown";
constexpr float SLIDE_VOLUME = 0.7f;

}  // namespace

void ToySlide::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Optional("slideFor", slideFor);
}

void ToySlide::BeginEquip(Object& occupant) {
    // This brings the seat back to the top.
    animator->Stop();
    ToyBase::BeginEquip(occupant);
}

void ToySlide::EndEquip() {
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::Slide, Playback::Loop, Direction::Right);
    animal->QueueAnimation(Animations::Idle, Playback::Once);
    animator->Play(SLIDE_STATE);
    PlaySound(Sounds::SlideDown, SLIDE_VOLUME);
}

void ToySlide::EquippedUpdate() {
    HoldOnSeat();
    equipedTimer += Time::Delta();
    // `slideFor` is set apart from the animator's state, so the two lengths have to be kept in
    // step by hand.
    if (equipedTimer >= slideFor) BeginRemove();
}

}  // namespace game::inline room
