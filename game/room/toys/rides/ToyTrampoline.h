#pragma once

#include <optional>

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// Bounces its creature a number of times. A tap makes the next bounce a higher one with a flip, and starts the count
/// again.
class ToyTrampoline final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;
    void EndRemove() override;

private:
    void EndEquip() override;
    void EquippedUpdate() override;
    void StartBounce();

    int jumpCount = 5;
    /// Bounces a second.
    float trampolineJumpSpeed = 1.5f;
    float trampolineJumpHeight = 1.5f;
    float bonusJumpHeight = 1;
    /// The animator's clip for each bounce, if any.
    std::string trampolineAnimation;

    /// Runs on from one occupant to the next.
    int jumpCounter = 0;
    float jumpAnimPhase = 0;
    /// The flip that is ordered for the next bounce, in degrees.
    std::optional<float> orderedTurn;
    /// This bounce turns the creature by `turn` degrees, from `startAngle`.
    float turn = 0;
    float startAngle = 0;
};

}  // namespace game::inline room
