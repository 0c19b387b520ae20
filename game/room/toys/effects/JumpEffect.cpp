/*
 * Plays a crouch, a leap and a fall by tweening the object's scale and local height in a single
 * task. Each stage aims at values taken from the scale and height stored on creation, so repeated
 * hops don't drift.
 */
#include "game/room/toys/effects/JumpEffect.h"

#include "engine/content/Fields.h"
#include "engine/core/Tween.h"

namespace game::inline room {

namespace {

constexpr float CROUCH_TIME = 0.1f;

}  // namespace

void JumpEffect::Describe(Fields& fields) {
    fields.Optional("scaleDownBeforeJump", scaleDownBeforeJump);
    fields.Optional("scaleDownTime", scaleDownTime);
    fields.Required("jumpHeight", jumpHeight);
    fields.Optional("jumpTime", jumpTime);
    fields.Optional("scaleUpDuringJump", scaleUpDuringJump);
    fields.Optional("fallDownTime", fallDownTime);
    fields.Optional("fallDownEasing", fallDownEasing);
}

void JumpEffect::OnCreated() {
    initScale = Owner().LocalScale();
    initY = Owner().LocalPosition().y;
}

void JumpEffect::PlayEffect() {
    if (!hop.IsRunning()) hop = Start(Hop());
}

Task JumpEffect::Hop() {
    // Not awaited: the pause below is scaleDownTime, whatever the crouch takes. With the defaults
    // both last 0.1 s, and the whole hop 0.1 + 0.2 + 0.15 = 0.45 s.
    Tween::Scale(Owner(), {scaleDownBeforeJump, initScale.z}, CROUCH_TIME);
    co_await Seconds(scaleDownTime);
    Tween::MoveLocalY(Owner(), initY + jumpHeight, jumpTime).Ease(Ease::InSine);
    co_await Tween::Scale(Owner(), {scaleUpDuringJump, initScale.z}, jumpTime).Ease(Ease::InSine);
    Tween::MoveLocalY(Owner(), initY, fallDownTime).Ease(fallDownEasing);
    co_await Tween::Scale(Owner(), initScale, fallDownTime).Ease(fallDownEasing);
}

}  // namespace game::inline room
