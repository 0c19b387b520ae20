/*
 * Checks and stores what game code asks of a 2D body, either at once in its velocity or as pending
 * amounts for the simulation's step. Kinematic bodies ignore these requests, but a non-finite
 * number throws even for them, because the check comes first.
 */
#include "engine/physics/plane/Body2D.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/physics/Roster.h"

namespace engine::inline physics {

namespace {

void RequireFinite(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a 2D body was given a non-finite number");
}

}  // namespace

void Body2D::Describe(Fields& fields) {
    BodyBase::Describe(fields);
    fields.Optional("gravityScale", gravityScale);
    fields.Optional("freezeRotation", freezeRotation);
}

void Body2D::SetVelocity(Vec2 value) {
    // An infinity or NaN in either component carries over to the sum; even opposite infinities add
    // up to NaN.
    RequireFinite(value.x + value.y);
    if (!IsKinematic()) velocity = value;
}

void Body2D::SetAngularVelocity(float value) {
    RequireFinite(value);
    if (!IsKinematic()) spin = value;
}

void Body2D::AddForce(Vec2 force, ForceMode mode) {
    RequireFinite(force.x + force.y);
    if (!IsKinematic()) (ActsAtOnce(mode) ? velocity : pendingVelocity) += VelocityChange(force, mode, Mass());
}

void Body2D::AddTorque(float torque, ForceMode mode) {
    RequireFinite(torque);
    const bool weighed = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // A mass of 1 keeps the body's mass out of it, as a torque works against inertia instead.
    if (!IsKinematic()) (weighed ? pendingAngularImpulse : pendingSpin) += VelocityChange(torque, mode, 1);
}

void Body2D::OnActivated() {
    track.Reset(Owner());
    Roster<Body2D>::Add(*this);
}

void Body2D::OnDeactivated() {
    Halt();
    Roster<Body2D>::Remove(*this);
}

void Body2D::Halt() {
    velocity = pendingVelocity = Vec2(0);
    spin = pendingSpin = pendingAngularImpulse = 0;
}

}  // namespace engine::inline physics
