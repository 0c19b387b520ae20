#pragma once

#include "game/creatures/AnimalData.h"

namespace game::inline ui {

/// How a round of a minigame went, and who played it.
struct RewardData {
    int score = 0;
    int highscore = 0;
    int coinsCollected = 0;
    UnicornTypes skinName = UnicornTypes::SmallBlue;
};

}  // namespace game::inline ui
