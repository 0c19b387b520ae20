/*
 * Two spring components that turn a displacement into a kick on a Body in each physics tick. Both
 * work out how far and how fast they are off, and SpringKick says what change of speed follows.
 * SpringJoint does so along the line between its anchor and the connected body, SpringHinge for
 * the angle about z since it started.
 */
#include "engine/physics/space/Joints.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/space/Body.h"

namespace engine::inline physics {

namespace {

/// The change of speed that a spring brings about in one step, worked out for the step's end so that no stiffness can
/// make it blow up. `stiffness` and `damping` are per unit of mass.
float SpringKick(float stretch, float speed, float stiffness, float damping) {
    constexpr float STEP = Time::PHYSICS_STEP;
    // Solves v = speed - STEP * (stiffness * (stretch + STEP * v) + damping * v) for the new speed
    // v. As stiffness grows, v tends to -stretch / STEP, which just closes the stretch in one
    // step.
    return (speed - stiffness * stretch * STEP) / (1 + damping * STEP + stiffness * STEP * STEP) - speed;
}

// A missing or kinematic body counts as infinitely heavy.
float InverseMass(const Body* body) {
    return body && !body->IsKinematic() ? 1 / body->Mass() : 0;
}

}  // namespace

void SpringJoint::Describe(Fields& fields) {
    fields.Optional("connectedBody", connectedBody);
    fields.Optional("anchor", anchor);
    fields.Optional("spring", spring);
    fields.Optional("damper", damper);
    fields.Optional("length", length);
}

void SpringJoint::SetConnectedBody(Body* body) {
    connectedBody = body;
}

void SpringJoint::PhysicsTick() {
    if (!connectedBody) return;
    Body* own = Owner().GetComponent<Body>();
    const float give = InverseMass(own) + InverseMass(connectedBody.Get());
    const Vec3 offset = connectedBody->Position() - Vec3(Owner().WorldMatrix() * Vec4(anchor, 1));
    const float distance = glm::length(offset);
    // Also keeps the two divisions below away from zero.
    if (give == 0 || distance <= std::max(length, 1e-5f)) return;

    const Vec3 direction = offset / distance;
    const float speed = glm::dot(connectedBody->Velocity() - (own ? own->Velocity() : Vec3(0)), direction);
    // With two bodies of mass 2, give is 1: a kick of -1 changes the speed of each by 0.5 and
    // their relative speed by 1.
    const Vec3 impulse = direction * SpringKick(distance - length, speed, spring * give, damper * give) / give;
    connectedBody->AddForce(impulse, ForceMode::Impulse);
    if (own) own->AddForce(-impulse, ForceMode::Impulse);
}

void SpringHinge::Describe(Fields& fields) {
    fields.Optional("frequency", frequency);
    fields.Optional("damping", damping);
}

void SpringHinge::OnStarted() {
    body = Owner().GetComponent<Body>();
    if (!body) throw std::logic_error(fmt::format("the SpringHinge of {} needs a Body beside it", Owner().Name()));
    body->SetCenterOfMass(Vec3(0));
    body->FreezePosition(Axes::ALL);
    body->FreezeRotation(Axes::XY);
    rest = Owner().LocalRotation();
}

void SpringHinge::PhysicsTick() {
    if (!body) return;
    const Vec3 swung = Owner().LocalRotation() * glm::inverse(rest) * Vec3(1, 0, 0);
    const float rate = 2 * PI * frequency;
    // A frequency of 4 makes rate about 25.1, so the stiffness is about 632.
    const float kick =
        SpringKick(std::atan2(swung.y, swung.x), body->AngularVelocity().z, rate * rate, 2 * damping * rate);
    body->AddTorque({0, 0, kick}, ForceMode::VelocityChange);
}

}  // namespace engine::inline physics
