#pragma once

#include "engine/render/Sprite.h"
#include "game/room/toys/loose/LooseToy.h"

namespace game::inline room {

/// The room's ball. For a while after the player has held it, creatures nearby chase it and knock it about. Its object
/// is at its middle.
class ToyBall final : public LooseToy {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void OnTouch(const SharedTouch& finger) override;
    void PhysicsTick() override;
    void Tick() override;
    void LateTick() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    /// Whether a creature that stands there wants to chase it.
    bool Attracts(Vec3 position) const;

private:
    void OnReleased() override;

    Handle<Sprite> sr;
    /// Stays on the floor below it.
    Handle<Object> shadow;
    float impulse = 2;
    float maxThrowVelocity = 12;

    float interestTimer = 0;
    /// Its depth before the last physics step.
    float lastZ = 0;
};

}  // namespace game::inline room
