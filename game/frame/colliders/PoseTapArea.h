#pragma once

#include "game/Game.h"

namespace engine::inline physics {
class BoxCollider2D;
}

namespace engine::inline rig {
class Rig;
}

namespace game::inline frame {

/// Keeps the box collider beside it round what the rig beside it draws, pose by pose: a puppet that flies about and
/// spreads its wings is touched where it is seen, and what shows beside it keeps its own taps.
class PoseTapArea final : public Component {
public:
    void OnStarted() override { Fit(); }
    void LateTick() override { Fit(); }

private:
    void Fit();
};

}  // namespace game::inline frame
