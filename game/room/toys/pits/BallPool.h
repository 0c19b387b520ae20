#pragma once

#include "engine/content/Template.h"
#include "game/room/toys/ToyBase.h"
#include "game/room/toys/pits/BallPitBall.h"

namespace game::inline room {

/// A toy full of balls, in which a creature wades to and fro and hops now and then. A tap makes it jump high, and
/// starts its stay again.
class BallPool : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;

protected:
    void BeginEquip(Object& occupant) override;

    /// Makes the balls in rows, the first at `corner`.
    void SpawnBalls(Object& parent, Vec3 corner, Object& pit);
    /// Throws up most of the balls near the middle.
    void KickBalls();
    /// One frame of the stay. The creature walks between `limits`, in steps of `normalWalkDistance` from `origin`.
    void Wade(Vec3 origin, Vec2 limits);

    /// The middle of the heap of balls.
    Handle<Object> poolCenter;
    std::vector<Handle<BallPitBall>> balls;

private:
    void Fly();
    void Walk(Vec2 limits);
    void TakeOff(float speed);
    void PlayWalk() const;

    Template templateBall;
    int ballCount = 0;
    float ballForce = 0;
    float jumpVelocity = 5, lowJumpVelocity = 4;
    float normalWalkDistance = 0.8f;
    float gravity = -9.81f;

    /// What each creature starts afresh with.
    struct Stay {
        bool hasBegun = false;
        float walkX = 0;
        bool midair = false, isLowJump = false;
        float midairY = 0, velocity = 0;
        /// Whether a tap waits to be answered with a jump.
        bool triggerJump = false;
        float lowJumpDelay = 0;
    } stay;
    float walkDir = 1;
    /// The wait before a tapped jump.
    float jumpDelay = 0;
};

}  // namespace game::inline room
