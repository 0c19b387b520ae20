#pragma once

#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// A popup's way out, drawn over all that the popup holds. It stands where it is placed, at the popup's top right
/// corner, unless a button of the room's HUD would stand there too under the dim: the two would read as one heap. Then
/// it stands lower down the popup's side, just clear of them, wherever the popup has got to as it scales in.
class PopupCloseButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void LateTick() override;

private:
    /// How far below the corner it stands, in the popup's units: none unless the HUD is in the way.
    float DropBelowTheHud() const;

    /// Between it and a HUD button above it, in the popup's units.
    float gap = 16;
    /// Where it is placed: its anchored position.
    Vec2 corner{0};
};

}  // namespace game::inline ui
