/*
 * Grows the mark, lets it pulse between full size and 0.8, and shrinks it away; isShowing changes
 * at once, ahead of the tweens.
 */
#include "game/ui/hints/ExclamationMark.h"

#include "engine/core/Tween.h"

namespace game::inline ui {

namespace {

constexpr float APPEAR_TIME = 0.5f;
constexpr float PULSATE_SPEED = 2;
constexpr float PULSATE_SIZE_MULTIPLIER = 0.8f;

}  // namespace

void ExclamationMark::OnCreated() {
    // Appear may have come before creation, and resetting the scale now would undo it.
    if (isShowing) return;
    Tween::CancelAll(Owner());
    Owner().SetLocalScale(0);
    if (autoShow) Appear();
}

void ExclamationMark::Appear() {
    if (std::exchange(isShowing, true)) return;
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), 1, APPEAR_TIME).Ease(Ease::OutBack).OnComplete([this] {
        Tween::Scale(Owner(), PULSATE_SIZE_MULTIPLIER, 1 / PULSATE_SPEED).Ease(Ease::InOutSine).PingPong();
    });
}

void ExclamationMark::Hide(float delay) {
    if (!std::exchange(isShowing, false)) return;
    // Also stops an unfinished appearance, whose completion would start the pulse.
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), 0, APPEAR_TIME).Delay(delay).Ease(Ease::InBack);
}

}  // namespace game::inline ui
