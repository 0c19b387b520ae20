#pragma once

#include <vector>
#include "engine/render/Drawable.h"
#include "game/Game.h"

namespace game::inline frame {

/// Sails its object to and fro, changing speed only while nobody sees it. The picture must face left.
class ShipMover final : public Component, public IVisibilityListener {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnBecameShown() override { canSwapDirection = false; }
    void OnBecameHidden() override { canSwapDirection = true; }

private:
    void SetSpeed(float speed);

    float minX = 0;
    float maxX = 0;
    /// How many seconds a speed may be kept.
    std::vector<float> switchSpeedAfterTime;
    /// In units a frame.
    std::vector<float> speeds;
    float currentSpeed = 0;
    float timeUntilSwitch = 0;
    bool canSwapDirection = true;
};

}  // namespace game::inline frame
