#pragma once

#include <array>

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

class ToyVolleyBall;

/// One side of the volleyball court. Its creature waits a while for a partner; when either leaves, so does the other.
class ToyVolleyBallSeat final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;
    void BeginRemove() override;

private:
    void EndEquip() override;
    void EquippedUpdate() override;

    Handle<ToyVolleyBall> volleyBall;
    /// -1 on the left, +1 on the right.
    int side = 1;
};

/// A rally: two creatures hop in turn and hit the ball over the net. A tap starts the count of hops again.
class ToyVolleyBall final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;

    /// Puts the ball on the left seat.
    void StopToyAnimation() { ball->SetPosition(seats[0]->toySnapPosition->Position()); }
    bool IsFull() const { return seats[0]->IsEquipped() && seats[1]->IsEquipped(); }

    /// From the end of a game until the ball is back on the ground.
    bool isOver = false;

private:
    ToyVolleyBallSeat& Seat(int ofSide) const { return *seats[ofSide > 0 ? 1 : 0]; }
    void Hop();
    void Land();
    void FlyBall();
    void WindDown();
    void AllowSwipes(bool allow) const;

    Handle<Object> ball;
    /// Left, then right.
    std::array<Handle<ToyVolleyBallSeat>, 2> seats;
    float jumpHeight = 0;
    /// How far above the top of a hop the ball is hit.
    float offset = 0;
    float ballHeight = 0;
    int jumpCount = 0;
    /// The side whose turn it is to hop.
    int side = 1;

    Vec3 ballStartPos{0};
    float jumpTimer = 0;
    int jumpCounter = 0;
    /// Whether the ball was hit in this hop, and whether it has been served at all.
    bool isSwitched = false, startVolleyBall = false;
    /// The side that the ball is flying to.
    int ballSide = 1;
    float ballTimer = 0;
};

}  // namespace game::inline room
