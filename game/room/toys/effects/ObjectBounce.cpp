/*
 * Plays one bounce clip for each accepted tap and keeps the animator off in between. Start and end
 * both invoke content actions, and isPlaying blocks taps until the clip's length has passed.
 */
#include "game/room/toys/effects/ObjectBounce.h"

#include "game/frame/audio/SoundController.h"

namespace game::inline room {

void ObjectBounce::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Optional("bounceType", bounceType);
    fields.Optional("shadow", shadow);
    fields.Optional("useShadow", useShadow);
    fields.Optional("bounceStartEvent", bounceStartEvent);
    fields.Optional("bounceFinishEvent", bounceFinishEvent);
}

void ObjectBounce::OnCreated() {
    if (shadow) shadow->SetActive(false);
    // Goes through the same ending as a bounce, so the finish actions also run once at the start,
    // before any tap.
    After(0, [this] { Finish(); });
}

void ObjectBounce::OnPointerClick(const PointerEvent&) {
    if (std::exchange(isPlaying, true)) return;
    bounceStartEvent.Invoke();
    animator->SetEnabled(true);
    // The enum's name is both the trigger and the clip looked up below, so the animator must use
    // these exact names.
    animator->SetTrigger(EnumName(bounceType));
    SoundController::PlaySound(Sounds::Pop);
    if (shadow) shadow->SetActive(useShadow);
    After(animator->ClipLength(EnumName(bounceType)), [this] { Finish(); });
}

void ObjectBounce::Finish() {
    bounceFinishEvent.Invoke();
    animator->SetEnabled(false);
    isPlaying = false;
    if (shadow) shadow->SetActive(false);
}

}  // namespace game::inline room
