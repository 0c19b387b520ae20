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

    /// Returns the scenes that it saw, in order of first visit. Every so often and at the end it goes back to the main
    /// room by touches alone, and fails if it cannot. It leaves the window as it found it.
    std::vector<std::string> Play(double seconds);

    /// Virtual seconds of play between two walks back to the main room.
    static constexpr double CHECK_EVERY = 60;

private:
    void CheckWayHome();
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
