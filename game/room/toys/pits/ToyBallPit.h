#pragma once

#include "game/room/toys/pits/BallPool.h"

namespace game::inline room {

/// A pool whose balls churn while it is in use, and fly at every landing.
class ToyBallPit final : public BallPool {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void BeginRemove() override;
    void EndRemove() override;

private:
    void BeginEquip(Object& occupant) override;
    void JumpEnded() override { KickBalls(); }
    void EndEquip() override;
    void EquippedUpdate() override;

    Handle<TurbulenceArea> tubulence;
    /// Hides the balls for `coverTime` while they settle.
    Handle<Object> ballCover;
    float coverTime = 1;
    /// Balls this near the creature's x have no shadow.
    float animalPosOffsetToDisableBallShadows = 0;
    /// Where the creature jumps out to.
    Handle<Object> jumpTargetPos;
};

/// A slide that ends in a pool.
class ToyBallPitSlide final : public BallPool {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;

    Handle<Object> poolSnapPos, ballSpawnPos;
    float slideFor = 1;

    float slideTimer = 0;
};

/// A further place to tap a pit.
class BallPitSeat final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override { fields.Required("ballPit", ballPit); }
    void OnTouch(const SharedTouch& touch) override { ballPit->OnTouch(touch); }

private:
    Handle<BallPool> ballPit;
};

}  // namespace game::inline room
