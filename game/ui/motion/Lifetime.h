#pragma once

#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "game/Game.h"

namespace game::inline ui {

/// Destroys its object some time after it is told to. The time stands still while the object is off.
class DestroyTimer : public Component {
public:
    void DestroyIn(float seconds) { timeLeft = seconds; }

    void Tick() override {
        if (timeLeft && (*timeLeft -= Time::Delta()) <= 0) Owner().Destroy();
    }

protected:
    std::optional<float> timeLeft;
};

/// The same, counting from its start.
class DestroySelf final : public DestroyTimer {
public:
    DestroySelf() { DestroyIn(1); }
    void Describe(Fields& fields) override { fields.Optional("timer", timeLeft); }
};

/// Destroys its object when the drawable beside it leaves the view.
class DestroyIfInvisible final : public Component, public IVisibilityListener {
public:
    void OnBecameHidden() override { Owner().Destroy(); }
};

}  // namespace game::inline ui
