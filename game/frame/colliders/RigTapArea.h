#pragma once

#include "game/Game.h"

namespace engine::inline rig {
class Rig;
}

namespace game::inline frame {

/// Fits the box collider beside it round what some slots of the rig above draw, faded out or not, when it starts: a
/// part of a puppet that takes the taps on it. Its object stands on the rig's, so it lies at the rig's depth and
/// swells with it.
class RigTapArea final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

    /// How far a tap area reaches beyond its drawing, in its own units: a small finger that lands just beside what
    /// is drawn still finds it.
    static constexpr float MARGIN = 0.15f;

    std::vector<std::string> slots;
    float margin = MARGIN;

private:
    Rig* RigAbove() const;
};

}  // namespace game::inline frame
