/*
 * Raises its actions and event each frame while held, with a tweened scale to show it.
 */
#include "game/ui/buttons/HoldButton.h"

#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline ui {

void HoldButton::Tick() {
    if (!isPointerDown) return;
    heldActions.Invoke();
    WhilePointerDown.Raise();
}

void HoldButton::SetHeld(bool held) {
    constexpr float HELD_SCALE = 0.8f;
    // Stores the new state and stops if it is the old one, so deactivating an unheld button starts
    // no tween.
    if (std::exchange(isPointerDown, held) == held) return;
    Tween::CancelAll(Owner());
    Tween::Scale(Owner(), held ? HELD_SCALE : 1, AnimatableButton::PRESS_TIME)
        .Ease(held ? Ease::Linear : Ease::OutBack);
}

}  // namespace game::inline ui
