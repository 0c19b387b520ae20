#pragma once

#include <functional>
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline frame {

/// An activity's way out: one press fades the screen, and then says so.
class ActivityExitButton final : public AnimatableButton {
public:
    /// Makes the button usable.
    void Initialize(std::function<void()> onExitReady);
    void OnPointerClick(const PointerEvent&) override;

    /// Raised once the screen is covered.
    Event<> OnExit;
};

}  // namespace game::inline frame
