#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline room {

/// One ball of a pit. It finds its way back when it strays.
class BallPitBall final : public Component, public IOverlapListener {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnOverlapEnd(Collider& other) override;

    Handle<Body> rb;
    /// Optional; the pit takes it over, and it stays under the ball.
    Handle<Object> shadow;
    Handle<Object> pit;
    /// It returns at once when it leaves this object's trigger.
    Handle<Object> area;
    int index = 0;
    /// Whether it returns after a while far from its pit, and is blown about while it lies on top.
    bool returnAutomatically = false;

private:
    void Return();

    Handle<Sprite> mr;
    /// It shows one of these.
    std::vector<Picture> mats;

    float returnDelay = 0, returnTimer = 0;
};

/// While active, churns the balls in its trigger.
class TurbulenceArea final : public Component, public IOverlapListener {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnOverlapStay(Collider& other) override;

    bool isActive = false;

private:
    Vec2 force{0};
    float minYForce = 0;
    /// The noise at which a ball is pushed neither left nor right, and that at which it is lifted with the full force.
    float xForceCof = 0.5f, yForceCof = 1;
};

}  // namespace game::inline room
