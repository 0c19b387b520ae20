#pragma once

#include "engine/core/Global.h"
#include "game/Game.h"

namespace game::inline economy {

/// A note of the last level won, which outlasts the minigame's scene. It is not saved.
class PersistentMinigameRewardData {
public:
    static void SetLevelCompleted(int level) { Global<State>() = {level, true}; }
    static bool IsGiftAvailable() { return Global<State>().isGiftAvailable; }

    /// What that level is worth. Asking takes the gift.
    static int GetRewardCoinsCount() {
        Global<State>().isGiftAvailable = false;
        return Global<State>().levelCompleted < FIRST_HARD_LEVEL ? EASY_COINS : HARD_COINS;
    }

private:
    static constexpr int FIRST_HARD_LEVEL = 9;
    static constexpr int EASY_COINS = 15;
    static constexpr int HARD_COINS = 30;

    struct State {
        int levelCompleted = 0;
        bool isGiftAvailable = false;
    };
};

}  // namespace game::inline economy
