/*
 * Advances the 2D world by one step. MoveBodies hands velocities to the Mirror, lets Box2D resolve
 * collisions and takes the results back, while the Mirror fills `contacts`; FindOverlaps then
 * fills `overlaps` from the colliders' own shapes. Listeners are told last, when neither pass is
 * still walking its lists.
 */
#include "engine/physics/plane/Simulation2D.h"

#include <ranges>

#include "engine/physics/Roster.h"
#include "engine/physics/plane/MirrorInternal.h"

namespace engine::inline physics {

namespace {

/// One must be a trigger, and the two must not be parts of the same thing.
bool CanOverlap(const Collider2D& a, const Collider2D& b) {
    if ((!a.IsTrigger() && !b.IsTrigger()) || &a.Owner() == &b.Owner() || a.Ignores(b)) return false;
    // Two colliders without a body may overlap, but two that share one may not.
    const Body2D* body = a.AttachedBody();
    return !body || body != b.AttachedBody();
}

}  // namespace

// Defined here because the header only declares Mirror, and the unique_ptr needs the whole type to
// destroy it.
Simulation2D::Simulation2D() = default;
Simulation2D::~Simulation2D() = default;

void Simulation2D::Step(float seconds) {
    MoveBodies(seconds);
    FindOverlaps();

    using Overlaps = IOverlapListener2D;
    using Contacts = IContactListener2D;
    overlaps.Notify<Overlaps, Collider2D&>(
        {&Overlaps::OnOverlapBegin2D, &Overlaps::OnOverlapStay2D, &Overlaps::OnOverlapEnd2D});
    contacts.Notify<Contacts, const Contact2D&>(
        {&Contacts::OnContactBegin2D, &Contacts::OnContactStay2D, &Contacts::OnContactEnd2D});
}

void Simulation2D::MoveBodies(float seconds) {
    auto bodies = Roster<Body2D>::All() | std::views::filter([](const Body2D* body) { return !body->IsKinematic(); });
    // Without dynamic bodies there is nothing for Box2D to do, so its whole world is dropped; it
    // is built anew when one appears.
    if (bodies.empty()) return mirror.reset();
    if (!mirror) mirror = std::make_unique<Mirror>();

    // Has to come before Update, which places the copies where the objects are.
    for (Body2D* body : bodies) body->RestorePose();
    mirror->Update();
    for (Body2D* body : bodies) {
        b2Body& copy = mirror->CopyOf(*body);
        // The Box2D world has no gravity of its own; it is added here so that each body can scale
        // it.
        const Vec2 fall(0, GRAVITY * body->gravityScale * seconds);
        const Vec2 velocity = body->velocity + body->pendingVelocity + fall;
        const float spin = body->freezeRotation ? 0 : body->spin + body->pendingSpin;
        copy.SetLinearVelocity(ToBox2D(velocity * KeptAgainstDrag(body->Drag(), seconds)));
        copy.SetAngularVelocity(spin * KeptAgainstDrag(body->AngularDrag(), seconds));
        // Given as an impulse, not a change of spin, so that Box2D divides it by the inertia of
        // the copy.
        copy.ApplyAngularImpulse(body->pendingAngularImpulse, true);
        body->Halt();
    }

    mirror->Step(seconds, contacts);

    for (Body2D* body : bodies) {
        const b2Body& copy = mirror->CopyOf(*body);
        body->velocity = FromBox2D(copy.GetLinearVelocity());
        body->spin = copy.GetAngularVelocity();
        const Pose pose = body->track.Current(body->Owner());
        // Only the difference about z is applied, which preserves any tilt about x and y. A pose
        // at 30 degrees whose copy is at 45 is turned by 15.
        const Quat turn = glm::angleAxis(copy.GetAngle() - AngleOf(pose.rotation), Vec3(0, 0, 1));
        body->track.Advance(body->Owner(),
                            {Vec3(FromBox2D(copy.GetPosition()), pose.position.z),
                             body->freezeRotation ? pose.rotation : glm::normalize(turn * pose.rotation)});
    }
}

void Simulation2D::FindOverlaps() {
    entries.clear();
    for (Collider2D* collider : Roster<Collider2D>::All()) {
        // Bounds that are not finite have no place in the sorted order, so such colliders are left
        // out.
        if (const Rect bounds = collider->Bounds(); std::isfinite(bounds.min.x)) entries.push_back({collider, bounds});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        // In order of left edges, the first collider to start beyond the right edge of `a` ends
        // the search. If `a` spans 0 to 2 and the next ones start at 1 and 3, only the first is
        // tested.
        for (auto b = a + 1; b != entries.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            if (!a->bounds.Overlaps(b->bounds)) continue;
            Collider2D *first = a->collider, *second = b->collider;
            // Sorting by serial gives a pair the same order in every step, however the two have
            // moved past each other.
            if (first->Serial() > second->Serial()) std::swap(first, second);
            if (CanOverlap(*first, *second) && first->Overlaps(*second)) overlaps.Add(*first, *second);
        }
    }
}

}  // namespace engine::inline physics
