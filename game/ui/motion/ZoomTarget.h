#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/Game.h"

namespace game::inline ui {

/// What the camera follows while an activity moves it about. Each move replaces the one before.
class ZoomTarget final : public Component {
public:
    void OnCreated() override { initPos = Owner().Position(); }

    void MoveTo(Vec3 point, float time, Ease ease) { Tween::Move(Stopped(), point, time).Ease(ease); }
    void MoveToX(float x, float time, Ease ease) { Tween::MoveX(Stopped(), x, time).Ease(ease); }
    void MoveToY(float y, float time, Ease ease) { Tween::MoveY(Stopped(), y, time).Ease(ease); }
    void MoveToZ(float z, float time, Ease ease) { Tween::MoveZ(Stopped(), z, time).Ease(ease); }

    void ReturnToInitPos(float time) {
        time == 0 ? Stopped().SetPosition(initPos) : MoveTo(initPos, time, Ease::OutSine);
    }

private:
    Object& Stopped() {
        Tween::CancelAll(Owner());
        return Owner();
    }

    Vec3 initPos{0};
};

}  // namespace game::inline ui
