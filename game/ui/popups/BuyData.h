#pragma once

#include <functional>

#include "engine/render/Picture.h"
#include "game/Game.h"

namespace game::inline ui {

/// A purchase for coins that a Buy popup is to confirm.
struct BuyData {
    int price = 0;
    Picture icon;
    Vec3 iconScale{1};
    /// Called once: with true when bought, with false when the popup is closed instead.
    std::function<void(bool)> onCompleted;
};

}  // namespace game::inline ui
