/*
 * Disables the button as soon as a press is accepted, so a second press during the fade is
 * ignored, and raises OnExit after the fade if the button still exists.
 */
#include "game/frame/activities/ActivityExitButton.h"

#include "game/frame/audio/SoundController.h"
#include "game/ui/FadeController.h"

namespace game::inline frame {

void ActivityExitButton::Initialize(std::function<void()> onExitReady) {
    OnExit.Subscribe(std::move(onExitReady)).Detach();
    Enable();
}

void ActivityExitButton::OnPointerClick(const PointerEvent&) {
    if (!IsInteractive()) return;
    Disable();
    SoundController::PlaySound(Sounds::ButtonClick);
    FadeController::FadeIn([self = Handle(this)] {
        if (self) self->OnExit.Raise();
    });
}

}  // namespace game::inline frame
