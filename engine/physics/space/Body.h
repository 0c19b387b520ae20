#pragma once

#include "engine/content/Fields.h"
#include "engine/physics/BodyBase.h"

namespace engine::inline physics {

/// A choice among the world's axes; in content, a list such as `[X, Y]`.
struct Axes {
    bool x = false, y = false, z = false;

    static const Axes NONE, ALL, XY, Z;
    static Axes Parse(const Value& list);
    bool operator==(const Axes&) const = default;
};
inline constexpr Axes Axes::NONE{}, Axes::ALL{true, true, true}, Axes::XY{true, true, false},
    Axes::Z{false, false, true};

/// A 3D rigid body. It turns about the middle of its solid colliders.
class Body final : public BodyBase {
public:
    void Describe(Fields& fields) override;

    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool value) { gravity = value; }

    /// While such a body stands on a slope of up to 50 degrees, gravity presses it squarely on to the slope in place of
    /// pulling it down: it rests without friction, and walks up as easily as down.
    void SetHoldOnSlopes(bool value) { holdOnSlopes = value; }

    Axes FrozenPosition() const { return freezePosition; }
    void FreezePosition(Axes axes) { freezePosition = axes; }
    Axes FrozenRotation() const { return freezeRotation; }
    void FreezeRotation(Axes axes) { freezeRotation = axes; }

    /// Where the simulation has the object, which an interpolated object trails by up to a step.
    Vec3 Position() const;
    /// Teleports the object. This is also the way to move a kinematic body.
    void SetPosition(Vec3 value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians per second about each axis.
    Vec3 AngularVelocity() const { return spin; }
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Pushes the nearest point of the body away from `origin`, less with distance and not at all beyond `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius, ForceMode mode = ForceMode::Force);

    /// Makes the body turn about a point in its object's space.
    void SetCenterOfMass(Vec3 local) { centerOfMass = local; }

private:
    friend class Simulation;

    /// Where the mass lies, and how hard it is to turn (taken to be the same about every axis).
    struct Balance {
        Vec3 center;
        float inertia;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Halt() override;
    Balance Weigh() const;

    bool gravity = true;
    bool holdOnSlopes = false;
    Axes freezePosition, freezeRotation;
    std::optional<Vec3> centerOfMass;
    Vec3 velocity{0}, spin{0};
    Vec3 pendingVelocity{0}, pendingSpin{0};
    int slot = 0;  ///< Its place in the running step.
};

}  // namespace engine::inline physics

template <>
struct engine::Codec<engine::Axes> {
    static void Read(Axes& axes, const Value& value, const Reader&) { axes = Axes::Parse(value); }
};
