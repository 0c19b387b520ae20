#pragma once

#include <optional>

#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline ui {

/// Blends a sprite's colour to a new one, over time or by hand.
class ColorLerp final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("targetSprite", targetSprite); }

    /// Ignored while another runs.
    void BeginColorLerp(Color color, float time) {
        if (!blend.IsRunning()) blend = Tween::Tint(*targetSprite, color, time);
    }

    /// Blends from the colour that the sprite had when `color` was first asked for.
    void LerpManually(Color color, float fraction) {
        if (std::exchange(lastUsedManualColor, color) != color) initColor = targetSprite->color;
        StopColorLerp();
        targetSprite->color = Lerp(initColor, color, fraction);
    }

    void StopColorLerp() const { blend.Cancel(); }
    Color GetFinalColor() const { return targetSprite->color; }

private:
    Handle<Sprite> targetSprite;

    Tween blend;
    Color initColor;
    std::optional<Color> lastUsedManualColor;
};

}  // namespace game::inline ui
