#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tools/drive/Hand.h"

namespace tools::inline drive {

/// Plays at random, as the youngest players do. Its dice are its own, so it does not change what the game draws.
class Monkey {
public:
    Monkey(GameRun& game, Hand& hand) : game(game), hand(hand), dice(~game.Options().seed) {}

    /// Returns the scenes that it saw, in order of first visit. It leaves the window as it found it.
    std::vector<std::string> Play(double seconds);

private:
    void Act();
    void UseTwoFingers();
    void Interrupt();
    void Resize();
    /// Mostly a point on something that answers to touch.
    Vec2 PickPoint();

    GameRun& game;
    Hand& hand;
    Generator dice;
};

}  // namespace tools::inline drive
