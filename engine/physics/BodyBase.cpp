/*
 * Holds the settings common to bodies, and leaves the pose of a kinematic body to its transform by
 * skipping restore and blend.
 */
#include "engine/physics/BodyBase.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace engine::inline physics {

void BodyBase::Describe(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("drag", drag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("kinematic", kinematic);
    fields.Optional("interpolate", interpolate);
}

void BodyBase::Validate() {
    SetMass(mass);
}

void BodyBase::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    Halt();
    track.Reset(Owner());
}

void BodyBase::SetMass(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0)) throw std::invalid_argument(fmt::format("a body's mass must be above 0, not {}", value));
    mass = value;
}

void BodyBase::RestorePose() {
    if (!kinematic) track.Restore(Owner());
}

void BodyBase::BlendPose(float fraction) {
    if (!kinematic && interpolate) track.Blend(Owner(), fraction);
}

// For a mass of 2 the factor is step / 2 for Force, step for Acceleration, 1/2 for Impulse and 1
// for VelocityChange.
float BodyBase::Gain(ForceMode mode, float inertia) {
    const bool weighed = mode == ForceMode::Force || mode == ForceMode::Impulse;
    return (ActsAtOnce(mode) ? 1 : Time::PHYSICS_STEP) / (weighed ? inertia : 1);
}

}  // namespace engine::inline physics
