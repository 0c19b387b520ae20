/*
 * Has the creature jump from the seat to the same seat, counting down at each landing and queueing
 * a turn of the rope. The rope's sounds come from events in the puppet's clips, not from the
 * jumps.
 */
#include "game/room/toys/rides/ToyJumpRope.h"

#include "engine/core/Random.h"

namespace game::inline room {

void ToyJumpRope::Describe(Fields& fields) {
    PuppetToy::Describe(fields);
    fields.Required("minJumps", minJumps);
    fields.Required("maxJumps", maxJumps);
    fields.Required("ropeUpSound", ropeUpSound);
    fields.Required("ropeDownSound", ropeDownSound);
}

void ToyJumpRope::EndEquip() {
    ToyBase::EndEquip();
    // The added 1 makes `maxJumps` a possible result.
    jumpCount = Random::Range(minJumps, maxJumps + 1);
    animList->PlayAnimation(ToyAnimation::IdleEnd, Playback::Once);
    animList->Queue(ToyAnimation::Active);
}

void ToyJumpRope::EquippedUpdate() {
    const Vec3 seat = toySnapPosition->Position();
    equippedObject->PerformJumpUpdate(seat, seat, [this] {
        // The count is tested only after a landing: 3 goes to 2, 1, 0 and the third landing ends
        // the stay. Even a count of 0 gives one jump.
        if (--jumpCount <= 0) BeginRemove();
        animList->Queue(ToyAnimation::Active);
    });
}

void ToyJumpRope::StopToyAnimation() {
    animList->PlayAnimation(ToyAnimation::ActiveEnd, Playback::Once);
    animList->Queue(ToyAnimation::Idle, Playback::Loop);
}

void ToyJumpRope::OnClipEvent(std::string_view name) {
    if (name == "ropeUp") PlaySound(ropeUpSound);
    if (name == "ropeDown") PlaySound(ropeDownSound);
}

}  // namespace game::inline room
