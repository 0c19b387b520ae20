#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Forces.h"
#include "engine/physics/Pose.h"

namespace engine::inline physics {

/// What 3D and 2D bodies share. A body moves its object, and owns the colliders on it and below it (down to the next
/// body). Writing the object's transform teleports the body and keeps its velocity. Bodies never sleep.
class BodyBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// A kinematic body follows its transform, has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    float Mass() const { return mass; }
    /// Throws unless `value` is above zero.
    void SetMass(float value);

    /// The share of its speed that the body loses per second.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }

    /// Whether the object glides between physics steps (the default) or jumps from one to the next.
    void SetInterpolated(bool value) { interpolate = value; }

    /// For the module: puts the object at its simulated pose, before the game's PhysicsTick and the step.
    void RestorePose();
    /// For the module: shows the object `fraction` of the way through the last step.
    void BlendPose(float fraction);

protected:
    /// Drops all velocity and pending forces.
    virtual void Halt() = 0;
    /// The change of velocity that `force` brings about.
    template <class T>
    T VelocityChange(T force, ForceMode mode, float inertia) const {
        return force * Gain(mode, inertia);
    }
    static bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

    PoseTrack track;

private:
    static float Gain(ForceMode mode, float inertia);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool interpolate = true;
};

}  // namespace engine::inline physics
