#pragma once

#include "game/Game.h"

namespace game::inline frame {

/// Shows and hides the scene's promotion panel, if it has one.
class CrossPromoLoader {
public:
    static void ShowPromoPanel(bool autoShow);
    static void HidePromoPanel(bool autoShow);
};

}  // namespace game::inline frame
