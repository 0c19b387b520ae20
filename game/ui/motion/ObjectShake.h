#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// Jitters its object about the place where the shake began.
class ObjectShake final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    void StartShake();
    void StopShake();
    /// Magnitude and speed change smoothly, the time at once.
    void UpdateShakeParameters(float magnitude, float speed, float time);
    /// Stops, and goes back to the authored parameters.
    void Reset();

private:
    struct Parameters {
        float magnitude = 0.1f;
        float speed = 1;
        /// In seconds times the speed; 0 is endless.
        float time = 1;
    };

    Parameters initial;
    bool startOnAwake = false;

    Parameters current, target;
    float magnitudeVelocity = 0, speedVelocity = 0;
    /// Empty unless it is shaking.
    std::optional<Vec3> restPosition;
    float shakeTimer = 0;
};

}  // namespace game::inline ui
