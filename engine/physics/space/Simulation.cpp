/*
 * Runs one step of the 3D world as a pipeline over lists that are refilled each time. Dynamic
 * bodies become the solver's movers, colliders become entries with swept bounds, and pairs of
 * entries become either overlaps or solver contacts. After solving, contacts are recorded, the
 * results go back into the bodies, and listeners hear of it last. The stages are tied by index: a
 * body's slot is its place in `bodies`, `grounds` and `solver.movers`, and `contactColliders` runs
 * parallel to `solver.contacts`.
 */
#include "engine/physics/space/Simulation.h"

#include "engine/physics/Roster.h"

namespace engine::inline physics {

namespace {

/// Surfaces this close begin to touch, and go on touching up to the larger gap, so that a contact does not flicker.
constexpr float TOUCH_GAP = 0.005f;
constexpr float PARTING_GAP = 0.03f;
/// The least upward part of the normal of something that can be stood on: the cosine of 50 degrees.
constexpr float STEEPEST_GROUND = 0.64f;
/// Radians per second. Anything faster is a blur.
constexpr float MAX_SPIN = 20;

Vec3 Freedom(Axes frozen) {
    return {!frozen.x, !frozen.y, !frozen.z};
}

}  // namespace

void Simulation::Step(float seconds) {
    GatherBodies(seconds);
    GatherColliders(seconds);
    FindPairs();
    // Needs the contacts of FindPairs and must change the velocities before the solver uses them.
    HoldOnSlopes(seconds);
    solver.Solve(seconds);
    RecordContacts();
    MoveObjects();

    using Overlaps = IOverlapListener;
    using Contacts = IContactListener;
    overlaps.Notify<Overlaps, Collider&>(
        {&Overlaps::OnOverlapBegin, &Overlaps::OnOverlapStay, &Overlaps::OnOverlapEnd});
    contacts.Notify<Contacts, const Contact&>(
        {&Contacts::OnContactBegin, &Contacts::OnContactStay, &Contacts::OnContactEnd});
}

void Simulation::GatherBodies(float seconds) {
    bodies.clear();
    solver.movers.clear();
    // Every pose is restored before the first body is weighed and before any collider is read.
    for (Body* body : Roster<Body>::All()) body->RestorePose();
    for (Body* body : Roster<Body>::All()) {
        // Kinematic bodies keep this value, so the solver treats them as immovable. It is set here
        // because GatherColliders reads the slot next.
        body->slot = ContactSolver::FIXED;
        if (body->IsKinematic()) continue;

        const Vec3 fall(0, body->gravity ? GRAVITY * seconds : 0, 0);
        const Vec3 velocity = body->velocity + std::exchange(body->pendingVelocity, Vec3(0)) + fall;
        Vec3 spin = body->spin + std::exchange(body->pendingSpin, Vec3(0));
        // Shortens the spin without turning its axis: a length of 40 is scaled by 0.5, one of 5 by
        // 1. The divisor is at least MAX_SPIN, so no spin at all is fine too.
        spin *= MAX_SPIN / std::max(glm::length(spin), MAX_SPIN);

        const Body::Balance balance = body->Weigh();
        const Vec3 slides = Freedom(body->freezePosition), turns = Freedom(body->freezeRotation);
        body->slot = static_cast<int>(bodies.size());
        bodies.push_back(body);
        solver.movers.push_back({.center = balance.center,
                                 .velocity = velocity * slides * KeptAgainstDrag(body->Drag(), seconds),
                                 .spin = spin * turns * KeptAgainstDrag(body->AngularDrag(), seconds),
                                 .slides = slides,
                                 .turns = turns,
                                 .mass = body->Mass(),
                                 .inertia = balance.inertia});
    }
}

void Simulation::GatherColliders(float seconds) {
    entries.clear();
    for (Collider* collider : Roster<Collider>::All()) {
        Body* body = collider->AttachedBody();
        const int mover = body ? body->slot : ContactSolver::FIXED;
        const float reach = mover == ContactSolver::FIXED ? 0 : glm::length(solver.movers[mover].velocity) * seconds;
        // The gap is added even at rest, so that a pair drawing apart is still found until its
        // contact ends.
        const Bounds3 bounds = collider->Bounds().Grown(reach + PARTING_GAP);
        // A bound that is not a number would also upset the sorting in FindPairs.
        if (std::isfinite(bounds.min.x)) entries.push_back({collider, body, mover, reach, bounds});
    }
}

void Simulation::FindPairs() {
    solver.contacts.clear();
    contactColliders.clear();
    // Rooms are long and shallow, so one sweep along x leaves few pairs to look at.
    std::ranges::sort(entries, {}, [](const Entry& e) { return std::pair(e.bounds.min.x, e.collider->Serial()); });
    // Entries are sorted by their left edge, so the first b that starts beyond a's right edge ends
    // the search for a. If a spans 0 to 2, a b starting at 1.5 is looked at, and one at 2.1 stops
    // the loop.
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        for (auto b = a + 1; b != entries.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            // Equal bodies include two null ones, so colliders without a body do not meet each
            // other, not even as triggers.
            if (a->body == b->body || !a->bounds.Overlaps(b->bounds)) continue;
            // The order along x can change as things move. Going by serial keeps a pair's key the
            // same from step to step.
            const bool inOrder = a->collider->Serial() < b->collider->Serial();
            Examine(inOrder ? *a : *b, inOrder ? *b : *a);
        }
    }
}

void Simulation::Examine(const Entry& a, const Entry& b) {
    Collider &first = *a.collider, &second = *b.collider;
    const bool solid = !first.IsTrigger() && !second.IsTrigger();
    // A trigger goes on from here even if neither side is a mover, so a kinematic body can still
    // set it off.
    if (solid && a.mover == ContactSolver::FIXED && b.mover == ContactSolver::FIXED) return;

    // Solids meet as soon as they could touch within the step, so that nothing is fast enough to pass through a wall.
    const Meeting meeting =
        Meet(first.WorldVolume(), second.WorldVolume(), solid ? a.reach + b.reach + PARTING_GAP : 0);
    if (meeting.count == 0 || first.Ignores(second)) return;
    if (!solid) return overlaps.Add(first, second);

    // Both lists grow together, since RecordContacts matches them by index.
    for (uint32_t index = 0; const SurfacePoint& at : meeting) {
        contactColliders.emplace_back(&first, &second);
        solver.contacts.push_back({.key = {first.Serial(), second.Serial(), index++},
                                   .a = a.mover,
                                   .b = b.mover,
                                   .at = at,
                                   .friction = FrictionBetween(first.Material(), second.Material()),
                                   .bounciness = BouncinessBetween(first.Material(), second.Material())});
    }
}

// Turns the pull of gravity on a body that stands on fixed ground so that it points straight into
// the slope, leaving nothing to drag it downhill. Of several grounds the most level one counts; a
// zero vector means there is none.
void Simulation::HoldOnSlopes(float seconds) {
    grounds.assign(bodies.size(), Vec3(0));
    for (const ContactSolver::Constraint& contact : solver.contacts) {
        const bool onB = contact.b == ContactSolver::FIXED;
        if (contact.at.distance > PARTING_GAP || (!onB && contact.a != ContactSolver::FIXED)) continue;
        // The normal points from b to a, so it is reversed when the mover is b.
        const Vec3 normal = onB ? contact.at.normal : -contact.at.normal;
        Vec3& ground = grounds[onB ? contact.a : contact.b];
        if (normal.y > std::max(ground.y, STEEPEST_GROUND)) ground = normal;
    }
    for (const Body* body : bodies) {
        const Vec3 ground = grounds[body->slot];
        if (!body->holdOnSlopes || !body->gravity || ground.y == 0) continue;
        ContactSolver::Mover& mover = solver.movers[body->slot];
        // Must equal what gravity added in GatherBodies, drag included, or part of the pull would
        // remain.
        const float fall = GRAVITY * seconds * KeptAgainstDrag(body->Drag(), seconds);
        // For a ground of (0.6, 0.8, 0) and a fall of -1, this adds (-0.6, 0.2, 0) to the (0, -1,
        // 0) already there. The sum, (-0.6, -0.8, 0), has no part along the slope.
        mover.velocity += (ground - Vec3(0, 1, 0)) * fall * mover.slides;
    }
}

void Simulation::RecordContacts() {
    for (size_t i = 0; i < contactColliders.size(); ++i) {
        const auto [a, b] = contactColliders[i];
        const ContactSolver::Constraint& contact = solver.contacts[i];
        // At a distance of 0.02 a pair counts if it touched in the last step, but does not begin
        // to. A push counts at any distance, as a fast body may meet something that was far off
        // when the step began.
        if (contact.pushed || contact.at.distance <= (contacts.TouchedLastStep(*a, *b) ? PARTING_GAP : TOUCH_GAP)) {
            contacts.Add(*a, *b, contact.at.point, contact.at.normal, contact.relativeVelocity);
        }
    }
}

void Simulation::MoveObjects() {
    for (Body* body : bodies) {
        const ContactSolver::Mover& mover = solver.movers[body->slot];
        body->velocity = mover.velocity;
        body->spin = mover.spin;

        Pose pose = body->track.Current(body->Owner());
        // The angle is also a divisor, so tiny turns are skipped.
        if (const float angle = glm::length(mover.turned); angle > 1e-6f) {
            const Quat turn = glm::angleAxis(angle, mover.turned / angle);
            // The turn is about the centre of mass, so the object's origin circles it. With the
            // centre at (0, 1, 0), half a turn about z takes an origin at (0, 0, 0) to (0, 2, 0).
            pose = {mover.center + turn * (pose.position - mover.center), glm::normalize(turn * pose.rotation)};
        }
        pose.position += mover.moved;
        body->track.Advance(body->Owner(), pose);
    }
}

}  // namespace engine::inline physics
