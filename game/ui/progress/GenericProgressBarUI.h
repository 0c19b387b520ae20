/*
 * Moves a fill image smoothly towards the last fraction set, then rests until another is set.
 */
#pragma once

#include <optional>

#include "engine/ui/graphics/UIImage.h"
#include "game/Game.h"

namespace game::inline ui {

/// Eases an image's fill towards a fraction.
class GenericProgressBarUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("fillImage", fillImage);
        fields.Optional("fillSpeed", fillSpeed);
    }

    void SetFraction(float target) { targetFrac = Clamp01(target); }

    void Tick() override {
        constexpr float FILL_SPEED_STOP = 0.0001f;
        if (!targetFrac) return;
        // The smoothing time is the inverse of fillSpeed, so 10 gives 0.1 seconds, and fillSpeed
        // must not be 0.
        fillImage->fillAmount = SmoothDamp(fillImage->fillAmount, *targetFrac, currentVelocity, 1 / fillSpeed);
        const bool hasArrived = std::abs(fillImage->fillAmount - *targetFrac) <= FILL_SPEED_STOP;
        // Being close is not enough while the fill still has speed. Once both are tiny, the fill
        // snaps to the exact target, and emptying it ends the work.
        if (hasArrived && std::abs(currentVelocity) <= FILL_SPEED_STOP)
            fillImage->fillAmount = *std::exchange(targetFrac, std::nullopt);
    }

private:
    Handle<UIImage> fillImage;
    float fillSpeed = 10;

    /// Empty at rest.
    std::optional<float> targetFrac;
    float currentVelocity = 0;
};

}  // namespace game::inline ui
