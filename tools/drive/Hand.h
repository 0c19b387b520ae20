#pragma once

#include <map>

#include "tools/drive/GameRun.h"

namespace tools::inline drive {

/// The player's fingers. Every gesture runs the frames that it takes. Points are pixels from the bottom left.
class Hand {
public:
    static constexpr double DRAG_SECONDS = 0.6;

    explicit Hand(GameRun& game) : game(game) {}

    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, double seconds, int finger = 0);
    void Up(int finger = 0);

    void Tap(Vec2 point, int finger = 0);
    /// Rests before lifting, so that nothing is thrown.
    void Drag(Vec2 from, Vec2 to, double seconds = DRAG_SECONDS);
    /// Lifts in full motion.
    void Swipe(Vec2 from, Vec2 to, double seconds);
    /// The last part of a drag: the rest and the lift.
    void Release();

    /// For when the game has dropped every touch, as it does in a pause.
    void Forget() { fingers.clear(); }
    void LiftAll();

private:
    Vec2& PositionOf(int finger);

    GameRun& game;
    std::map<int, Vec2> fingers;
};

}  // namespace tools::inline drive
