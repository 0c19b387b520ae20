#pragma once

#include "engine/physics/BodyBase.h"

namespace engine::inline physics {

/// A 2D rigid body. It moves its object in x and y, turns it about z, and leaves its depth alone.
class Body2D final : public BodyBase {
public:
    void Describe(Fields& fields) override;

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value) { gravityScale = value; }
    bool IsRotationFrozen() const { return freezeRotation; }
    void FreezeRotation(bool value) { freezeRotation = value; }

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    /// Radians per second, anticlockwise.
    float AngularVelocity() const { return spin; }
    void SetAngularVelocity(float value);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    /// Takes effect in the next step, whatever the mode.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

private:
    friend class Simulation2D;

    void OnActivated() override;
    void OnDeactivated() override;
    void Halt() override;

    float gravityScale = 1;
    bool freezeRotation = false;
    Vec2 velocity{0}, pendingVelocity{0};
    float spin = 0, pendingSpin = 0;
    float pendingAngularImpulse = 0;  ///< Waits for the step, which knows the body's inertia.
};

}  // namespace engine::inline physics
