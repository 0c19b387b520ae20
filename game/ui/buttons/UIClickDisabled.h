#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline ui {

/// Answers a tap with the not-enough sound while the `CanvasGroup` beside it is not interactable.
class UIClickDisabled final : public Component, public IPointerClickHandler {
public:
    void Validate() override { Owner().RequireComponent<CanvasGroup>(); }

    void OnPointerClick(const PointerEvent&) override {
        if (!Owner().RequireComponent<CanvasGroup>().interactable) SoundController::PlaySound(Sounds::NotEnough);
    }
};

}  // namespace game::inline ui
