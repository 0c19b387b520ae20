/*
 * Runs a wheel that starts once all its seats are taken and stops when one rider begins to leave.
 * Seats report landings and departures to the wheel, which handles the loop sound, the room music
 * and the clips. In return the wheel resets each seat's timer and swipe permission as the round
 * starts.
 */
#include "game/room/toys/groups/ToyFerrisWheel.h"

#include "engine/physics/Physics2D.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/MainGameMusic.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline room {

namespace {

// Null when there is no music controller, so callers check the result before use.
Handle<MainGameMusic> RoomMusic() {
    return MusicController::Instance() ? MusicController::Instance()->mainMusic : nullptr;
}

}  // namespace

void FerrisWheelSeatBase::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("ferrisWheel", ferrisWheel);
    fields.Optional("riderMiddle", riderMiddle);
}

Vec3 FerrisWheelSeatBase::SeatPosition() const {
    const Vec3 seat = ToyBase::SeatPosition();
    if (!animal) return seat;
    // The finger's circle lies about the middle of each body.
    const float middle = animal->touchableCollider->Offset().y * animal->Owner().WorldScale().y;
    // Shifts the rider along the seat's own up direction, so that its middle ends riderMiddle
    // above the seat. With 1.3, a middle at 1.8 lowers the body by 0.5, and one at 1.0 raises it
    // by 0.3.
    return seat + toySnapPosition->Rotation() * Vec3(0, riderMiddle - middle, 0);
}

void FerrisWheelSeatBase::EndEquip() {
    // The base comes first, as SeatTaken counts only seats whose state is Equipped, this one
    // included.
    ToyBase::EndEquip();
    ferrisWheel->SeatTaken();
}

void FerrisWheelSeatBase::OnTouch(const SharedTouch& touch) {
    // Only a tap on the wheel itself orders its extra round, and a rider's tap brings no effect.
    if (!equippedObject) hoverFeedback->HoverWhileTouched(touch);
}

void FerrisWheelSeatBase::BeginRemove() {
    if (!equippedObject) return;
    // Lifts the ban on swiping that SeatTaken set for the round.
    forceRemoveAllowed = true;
    ToyBase::BeginRemove();
    ferrisWheel->SeatFreed();
}

void ToyFerrisWheel::Describe(Fields& fields) {
    fields.Required("animList", animList);
    fields.Required("seats", seats);
}

void ToyFerrisWheel::OnCreated() {
    animList->Init();
    animList->SetUpdateMethod(true);
    Stop();
}

void ToyFerrisWheel::OnDestroyed() {
    // The music outlives the room.
    if (RoomMusic()) RoomMusic()->ResetBeachMusicVolume();
}

void ToyFerrisWheel::SeatTaken() {
    if (!std::ranges::all_of(seats, [](const auto& seat) { return seat->HasAnimal(); })) return;
    audioSource = SoundController::PlayLoopSound(Sounds::ToyCarousel, true, Owner().Position().x);
    if (RoomMusic()) RoomMusic()->DecreaseBeachMusicVolume();
    animList->PlayAnimation(ToyAnimation::Active, Playback::Once);
    for (const auto& seat : seats) {
        // Time spent waiting for the others doesn't count: each rider's stay is measured from the
        // start of the round.
        seat->equipedTimer = 0;
        seat->forceRemoveAllowed = false;
    }
}

void ToyFerrisWheel::SeatFreed() {
    // The exchange clears the handle, so a second rider leaving doesn't stop the same loop again.
    SoundController::StopLoopSound(std::exchange(audioSource, nullptr));
    if (RoomMusic()) RoomMusic()->ResetBeachMusicVolume();
    Stop();
}

void ToyFerrisWheel::Stop() {
    SoundController::PlaySound(Sounds::StopFerrisWheel, 1, true, Owner().Position().x);
    animList->PlayAnimation(ToyAnimation::Idle, Playback::Loop);
}

void ToyFerrisWheel::OnTouch(const SharedTouch& touch) {
    // The seats share one swell, so a free seat's feedback answers for the whole wheel.
    const auto free = std::ranges::find_if(seats, [](const auto& seat) { return !seat->HasAnimal(); });
    if (free != seats.end()) (*free)->hoverFeedback->HoverWhileTouched(touch);
    if (!std::exchange(isQueued, true)) animList->Queue(ToyAnimation::Active);
}

}  // namespace game::inline room
