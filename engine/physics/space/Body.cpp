/*
 * Holds the state of a 3D body between steps and turns forces, torques and explosions into changes
 * of velocity and spin. Changes that act at once go straight into the velocities, and the others
 * wait in the pending ones. Weigh supplies the centre and inertia that these need, working them
 * out from the solid colliders at each call.
 */
#include "engine/physics/space/Body.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/physics/Roster.h"
#include "engine/physics/space/Collider.h"

namespace engine::inline physics {

namespace {

enum class Axis { X, Y, Z };
BOOST_DESCRIBE_ENUM(Axis, X, Y, Z)

/// One bad number would spread to every body that this one touches.
Vec3 Finite(Vec3 value) {
    // One infinite or NaN part makes the sum non-finite, so a single test covers all three.
    if (!std::isfinite(value.x + value.y + value.z))
        throw std::invalid_argument("a body was given a non-finite vector");
    return value;
}

// Visits the enabled solid colliders of an object and its active children. A child with a Body of
// its own ends the descent, as its colliders count towards that one.
template <class Visit>
void ForEachSolid(const Object& object, const Visit& visit) {
    object.ForEachComponent<Collider>([&](const Collider& collider) {
        if (collider.IsEnabled() && !collider.IsTrigger()) visit(collider.WorldVolume());
    });
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Body>()) ForEachSolid(*child, visit);
    }
}

}  // namespace

Axes Axes::Parse(const Value& list) {
    const auto axes = ReadAs<std::vector<Axis>>(list);
    // An axis listed twice counts once, and an empty list gives no axes.
    const auto has = [&](Axis axis) { return std::ranges::count(axes, axis) > 0; };
    return {has(Axis::X), has(Axis::Y), has(Axis::Z)};
}

void Body::Describe(Fields& fields) {
    BodyBase::Describe(fields);
    fields.Optional("gravity", gravity);
    fields.Optional("holdOnSlopes", holdOnSlopes);
    fields.Optional("freezePosition", freezePosition);
    fields.Optional("freezeRotation", freezeRotation);
}

Vec3 Body::Position() const {
    return IsKinematic() ? Owner().Position() : track.Current(Owner()).position;
}

void Body::SetPosition(Vec3 value) {
    // Compares with the simulated position, which an interpolated object may trail, so setting the
    // present position again teleports nothing.
    if (Finite(value) != Position()) Owner().SetPosition(value);
}

void Body::SetVelocity(Vec3 value) {
    if (!IsKinematic()) velocity = Finite(value);
}

void Body::SetAngularVelocity(Vec3 value) {
    if (!IsKinematic()) spin = Finite(value);
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    // A kinematic body ignores the force before it is checked, so even a bad vector does not throw
    // here.
    if (IsKinematic()) return;
    (ActsAtOnce(mode) ? velocity : pendingVelocity) += VelocityChange(Finite(force), mode, Mass());
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    if (IsKinematic()) return;
    (ActsAtOnce(mode) ? spin : pendingSpin) += VelocityChange(Finite(torque), mode, Weigh().inertia);
}

void Body::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // A force of (0, 10, 0) applied 2 to the right of the centre gives a torque of (0, 0, 20).
    AddTorque(glm::cross(point - Weigh().center, force), mode);
}

void Body::AddExplosionForce(float force, Vec3 origin, float radius, ForceMode mode) {
    std::optional<SurfacePoint> nearest;
    ForEachSolid(Owner(), [&](const Volume& volume) {
        const SurfacePoint candidate = volume.Nearest(origin);
        if (!nearest || candidate.distance < nearest->distance) nearest = candidate;
    });
    // If the origin lies inside a collider, or there is none, the push goes through the centre and
    // so causes no turning.
    const Vec3 point = nearest && nearest->distance > 0 ? nearest->point : Weigh().center;
    const float distance = glm::distance(point, origin);
    // With a radius of 10, a point 4 away gets 0.6 of the force. A radius of 0 or less means no
    // falling off.
    const float strength = radius > 0 ? std::max(0.f, 1 - distance / radius) : 1;
    // At the origin itself there is no direction to take, so the push goes upwards.
    const Vec3 direction = distance > 1e-5f ? (point - origin) / distance : Vec3(0, 1, 0);
    AddForceAtPosition(direction * force * strength, point, mode);
}

void Body::OnActivated() {
    track.Reset(Owner());
    Roster<Body>::Add(*this);
}

void Body::OnDeactivated() {
    // Otherwise the body would carry on with its old motion when it is activated again.
    Halt();
    Roster<Body>::Remove(*this);
}

void Body::Halt() {
    velocity = spin = pendingVelocity = pendingSpin = Vec3(0);
}

Body::Balance Body::Weigh() const {
    // Every collider counts as an equal share of the mass.
    const Vec3 origin = Owner().Position();
    Vec3 sum(0);
    float squares = 0, count = 0;
    ForEachSolid(Owner(), [&](const Volume& volume) {
        const Vec3 offset = volume.center - origin;
        const Vec2 half(volume.halfSize);
        sum += offset;
        // The squared distance of the collider plus its own resistance to turning: two fifths of
        // the squared radius for a ball, and that of a box about z.
        squares += glm::dot(offset, offset) + 0.4f * volume.radius * volume.radius + glm::dot(half, half) / 3;
        ++count;
    });
    const Vec3 mean = sum / std::max(count, 1.f);
    // The 0 leaves out the object's position, since the pivot is measured from there.
    const Vec3 pivot = centerOfMass ? Vec3(Owner().WorldMatrix() * Vec4(*centerOfMass, 0)) : mean;
    // Moves the mean square from the object's origin to the pivot. Two balls of radius 0.5 at x =
    // -1 and 1 give 2.2 / 2 = 1.1, so a mass of 2 has an inertia of 2.2.
    const float spread = count > 0 ? squares / count - 2 * glm::dot(mean, pivot) + glm::dot(pivot, pivot) : 1;
    // The floor keeps the inertia of a tiny shape from reaching zero, by which torques are
    // divided.
    return {origin + pivot, Mass() * std::max(spread, 1e-4f)};
}

}  // namespace engine::inline physics
