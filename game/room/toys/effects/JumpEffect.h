#pragma once

#include "engine/core/Curve.h"
#include "game/room/care/ItemEffect.h"

namespace game::inline room {

/// Makes its object crouch and hop. A press during a hop is ignored.
class JumpEffect final : public ItemEffect {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void PlayEffect() override;

private:
    Task Hop();

    Vec2 scaleDownBeforeJump{1}, scaleUpDuringJump{1};
    float scaleDownTime = 0.1f, jumpTime = 0.2f, fallDownTime = 0.15f;
    float jumpHeight = 0;
    Ease fallDownEasing = Ease::OutBounce;

    Vec3 initScale{1};
    float initY = 0;
    TaskHandle hop;
};

}  // namespace game::inline room
