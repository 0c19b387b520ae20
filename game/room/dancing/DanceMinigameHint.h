#pragma once

#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline room {

/// The bubble on a dance tab that leads to the dance battle, where the locked items are won. It is hidden if the
/// content has no such game.
class DanceMinigameHint final : public AnimatableButton {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override { ResetHint(); }

    void PulsatePlay();
    void ResetHint();

private:
    Handle<AnimatableButton> playBtn;
};

}  // namespace game::inline room
