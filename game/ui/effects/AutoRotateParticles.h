#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline ui {

/// Has new particles start turned against this object's parent.
class AutoRotateParticles final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("target", target); }

    void Tick() override {
        if (target && Owner().Parent()) target->startRotation = -Owner().Parent()->LocalAngles().z;
    }

private:
    Handle<ParticleSystem> target;
};

}  // namespace game::inline ui
