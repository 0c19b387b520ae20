#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// The ranges that a bob is drawn from. The speed is in radians a second.
struct FloatingMinMax {
    void Describe(Fields& fields);
    float GenerateAmplitude() const;
    float GenerateSpeed() const;

    float minAmplitude = 1, maxAmplitude = 1;
    float minSpeed = 1, maxSpeed = 1;
};

/// Bobs its object up and down.
class FloatingObject final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    bool floatOnIdle = true;
    FloatingMinMax floatingSettings;
    float initDelay = 0;

    float currentDelay = 0;
    float restY = 0;
    float amplitude = 0;
    float speed = 0;
};

}  // namespace game::inline ui
