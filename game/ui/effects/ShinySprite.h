#pragma once

#include "engine/core/Tween.h"
#include "engine/render/Drawable.h"
#include "game/Game.h"

namespace game::inline ui {

/// Now and then sweeps a streak of light across a sprite or an image, which it gives the `Shine` shader.
class ShinySprite final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override { SetValues(sr, duration, timeInterval); }
    void OnDeactivated() override { Rest(); }
    void Tick() override;

    void SetValues(Handle<Drawable> sprite, float sweepDuration, float interval);
    /// Draws a new wait before the next sweep, so that neighbours do not shine in step.
    void SetDelay();

private:
    /// Puts the streak out of sight.
    void Rest();
    Vec2 Direction() const { return {xScroll, yScroll}; }

    Handle<Drawable> sr;
    float duration = 1;
    float timeInterval = 4;
    bool xScroll = true;
    bool yScroll = false;

    float timer = 0;
    Tween sweep;
};

}  // namespace game::inline ui
