#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "game/Game.h"

namespace game::inline ui {

// Endless movements. All but `UIPulsate` run from the start until their object's tweens are cancelled.

/// Fades the drawable or canvas group beside it to an alpha and back.
class GlowAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override { Glow(); }

    void Glow();
    void CancelGlow();

private:
    float targetAlpha = 0;
    float time = 1;
    Ease easing = Ease::Linear;
};

class PulsateAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    float time = 1;
    float scale = 1;
};

class ScaleAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    Vec3 targetScale{1};
    float time = 1;
    Ease easing = Ease::Linear;
};

/// Turns anticlockwise.
class SpinAnimation final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("speed", speed); }
    void OnStarted() override;

private:
    /// Seconds for a turn.
    float speed = 40;
};

/// Swells about scale 1, in step with every other of its frequency.
class UIPulsate final : public Component {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    /// In radians a second.
    float frequency = 0;
    float amplitude = 0;
};

}  // namespace game::inline ui
