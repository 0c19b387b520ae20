#pragma once

#include "engine/physics/space/Collider.h"
#include "game/Game.h"

namespace game::inline frame {

/// Sizes the four unseen boxes that close a stage in: floor, back and sides. Any of them may be missing.
class Foreground final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override { Resize(); }

    void Resize();

private:
    /// In tens of units.
    float sceneLength = 3;
    float sceneDepth = 0.5f;
    /// In degrees: how much wider the stage is at the back.
    float sideWallAngle = 10;
    Handle<BoxCollider> bottomCollider, backCollider, leftCollider, rightCollider;
};

}  // namespace game::inline frame
