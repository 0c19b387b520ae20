/*
 * Sets a lamp on the room's floor and answers the pointer: press and release tween its scale,
 * while a click restarts the particles and plays a clip on a second track over the looping idle.
 */
#include "game/room/toys/loose/LavaLampToy.h"

#include "engine/core/Tween.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

namespace {

constexpr float PRESSED_SCALE = 1.05f;
constexpr float PRESS_TIME = 0.15f;
constexpr int CLICK_TRACK = 1;
constexpr float BLEND_OUT_TIME = 0.2f;

}  // namespace

void LavaLampToy::Describe(Fields& fields) {
    fields.Required("animations", animations);
    fields.Required("particles", particles);
}

void LavaLampToy::OnStarted() {
    initScale = Owner().LocalScale();
    Owner().SetY(RoomRestrictions::GetYFromZ(Owner().Position().z));
    animations->PlayAnimation(LavaLampToyAnim::Idle, Playback::Loop);
}

void LavaLampToy::OnPointerDown(const PointerEvent&) {
    Tween::CancelAll(Owner());
    // Both tweens start from the stored size, not the present one, so quick taps cannot make the
    // lamp grow bit by bit: with a stored 2, a press aims at 2.1 every time.
    Tween::Scale(Owner(), initScale * PRESSED_SCALE, PRESS_TIME);
}

void LavaLampToy::OnPointerUp(const PointerEvent&) {
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), initScale, PRESS_TIME).Ease(Ease::OutBack);
}

void LavaLampToy::OnPointerClick(const PointerEvent&) {
    particles->Stop();
    particles->Play();
    animations->ResetTrack(CLICK_TRACK);
    // A finished clip would hold its last pose over the idle.
    animations->PlayAnimation(LavaLampToyAnim::Click, CLICK_TRACK,
                              [this] { animations->SetEmptyAnimation(CLICK_TRACK, BLEND_OUT_TIME); });
}

Rect LavaLampToy::FaceBounds() const {
    return ToyBase::FaceBoundsBelow(Owner());
}

}  // namespace game::inline room
