#pragma once

#include "engine/core/Global.h"
#include "game/Game.h"

namespace game::inline economy {

/// The coins earned in the current scene, for play tracking.
class CoinTracker {
public:
    static int Count() { return Global<State>().coinsCount; }
    static void Add(int count) { Global<State>().coinsCount += count; }
    static void Reset() { Global<State>().coinsCount = 0; }

private:
    struct State {
        int coinsCount = 0;
    };
};

}  // namespace game::inline economy
