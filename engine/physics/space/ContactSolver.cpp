/*
 * Solves a step's contacts with Bullet's impulse solver, without using a Bullet world. Solve loads
 * the movers and then the contacts into pooled Bullet objects, runs the solver, and writes motion,
 * velocities and `pushed` back to the same lists. Index i means the same mover or contact on both
 * sides throughout. The impulses of slow contacts are kept by key to start the next step from.
 */
#include "engine/physics/space/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/physics/space/BulletInternal.h"

namespace engine::inline physics {

namespace {

/// Slower impacts do not bounce, so that a ball comes to rest.
constexpr float MIN_BOUNCE_SPEED = 1;
/// Slower motion is the solver's rounding, and would keep a resting body's transform changing.
constexpr float MIN_SPEED = 1e-4f;

btContactSolverInfo Settings(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = 12;
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_USE_WARMSTARTING;
    settings.m_warmstartingFactor = 1;
    // Things that overlap are moved apart without gaining speed, so a teleported wall never launches anybody.
    settings.m_splitImpulse = true;
    // At 0, even the shallowest overlap is corrected apart from the velocity.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // Correcting an overlap shifts a body but does not turn it.
    settings.m_splitImpulseTurnErp = 0;
    // The share of an overlap to remove in one step: of 0.1, about 0.06.
    settings.m_erp2 = 0.6f;
    settings.m_linearSlop = 0;
    return settings;
}

Vec3 Settled(Vec3 motion, float least) {
    return glm::length(motion) < least ? Vec3(0) : motion;
}

float ImpactSpeed(const ContactSolver::Constraint& contact) {
    // The normal points from b to a and the velocity is that of b relative to a, so the result is
    // positive when they approach. It describes the moment before the solve.
    return glm::dot(contact.relativeVelocity, contact.at.normal);
}

btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

}  // namespace

/// Bullet's side of the two lists. The pools only grow, so a step allocates nothing once they are large enough.
struct ContactSolver::Bullet {
    btRigidBody& BodyAt(int mover) { return mover == FIXED ? fixed : bodyPool[mover]; }

    /// Starting from the last step's answer is what lets a pile come to rest.
    float LastImpulse(const Key& key) const {
        // The binary search relies on the sorting at the end of Solve. A contact that was not
        // there in the last step starts from 0.
        const auto found = std::ranges::lower_bound(impulses, key, {}, &std::pair<Key, float>::first);
        return found != impulses.end() && found->first == key ? found->second : 0;
    }

    void Load(const Mover& mover) {
        if (bodies.size() == bodyPool.size()) bodyPool.emplace_back(1.f, nullptr, nullptr);
        // The body may hold the values of an earlier step, so everything the solver reads is set
        // again below.
        btRigidBody& body = bodyPool[bodies.size()];
        body.setMassProps(mover.mass, ToBullet(Vec3(mover.inertia)));
        body.setLinearFactor(ToBullet(mover.slides));
        body.setAngularFactor(ToBullet(mover.turns));
        body.setLinearVelocity(ToBullet(mover.velocity));
        body.setAngularVelocity(ToBullet(mover.spin));
        // Must follow setMassProps, as it also refreshes the world inertia. The rotation can stay
        // the identity because the inertia is the same about every axis.
        body.setCenterOfMassTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(mover.center)));
        bodies.push_back(&body);
    }

    void Load(Constraint& contact) {
        const btRigidBody &a = BodyAt(contact.a), &b = BodyAt(contact.b);
        const btVector3 normal = ToBullet(contact.at.normal), onB = ToBullet(contact.at.point);
        btManifoldPoint point(onB, onB, normal, contact.at.distance);
        point.m_positionWorldOnA = onB + normal * contact.at.distance;
        point.m_positionWorldOnB = onB;
        point.m_combinedFriction = contact.friction;
        point.m_appliedImpulse = LastImpulse(contact.key);
        // Noted now because the solver is about to change the velocities, and ImpactSpeed needs
        // the old ones.
        contact.relativeVelocity = FromBullet(VelocityAt(b, onB) - VelocityAt(a, point.m_positionWorldOnA));

        if (manifolds.size() == manifoldPool.size()) manifoldPool.emplace_back();
        btPersistentManifold& manifold = manifoldPool[manifolds.size()];
        manifold.setNumContacts(1);
        manifold.setBodies(&a, &b);
        // Bullet would otherwise skip contacts whose surfaces are still some way apart. These have
        // to be solved too, so that bodies can close the gap but not pass through.
        manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
        manifold.getContactPoint(0) = point;
        manifolds.push_back(&manifold);
    }

    /// Bouncing comes after moving, so that a ball is seen to reach the surface before it leaves.
    void Bounce(const Constraint& contact) {
        const float impact = ImpactSpeed(contact);
        // A contact that did not push was never reached in this step, so there is nothing to
        // bounce off.
        if (!contact.pushed || contact.bounciness <= 0 || impact < MIN_BOUNCE_SPEED) return;

        btRigidBody &a = BodyAt(contact.a), &b = BodyAt(contact.b);
        const btVector3 normal = ToBullet(contact.at.normal), point = ToBullet(contact.at.point);
        // The speed of parting still missing. After an impact at 10 with bounciness 0.5, a body
        // that the solver has stopped lacks 5; one already parting faster gets nothing.
        const float lacking = impact * contact.bounciness - normal.dot(VelocityAt(a, point) - VelocityAt(b, point));
        // The change of speed that a unit of impulse causes. A fixed body adds 0, so a mass of 2
        // struck through its centre gives 0.5, and a lack of 5 takes an impulse of 10.
        const float give = a.computeImpulseDenominator(point, normal) + b.computeImpulseDenominator(point, normal);
        const btVector3 impulse = normal * (std::max(lacking, 0.f) / give);
        a.applyImpulse(impulse, point - a.getCenterOfMassPosition());
        b.applyImpulse(-impulse, point - b.getCenterOfMassPosition());
    }

    btSequentialImpulseConstraintSolver solver;
    // A mass of 0 makes it immovable; all contacts with scenery share it.
    btRigidBody fixed{0, nullptr, nullptr};
    // Deques, because growing them at the end leaves elements where they are, and `bodies` and
    // `manifolds` point to these.
    std::deque<btRigidBody> bodyPool;
    std::deque<btPersistentManifold> manifoldPool;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<std::pair<Key, float>> impulses;  ///< Of the last step, sorted.
};

ContactSolver::ContactSolver() : bullet(std::make_unique<Bullet>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(float seconds) {
    if (movers.empty()) return;
    bullet->bodies.clear();
    bullet->manifolds.clear();
    // Movers go first: a contact looks up its bodies by index and reads their velocities.
    for (const Mover& mover : movers) bullet->Load(mover);
    for (Constraint& contact : contacts) bullet->Load(contact);

    bullet->solver.solveGroup(bullet->bodies.data(), static_cast<int>(movers.size()), bullet->manifolds.data(),
                              static_cast<int>(contacts.size()), nullptr, 0, Settings(seconds), nullptr, nullptr);

    for (size_t i = 0; i < movers.size(); ++i) {
        const btRigidBody& body = bullet->bodyPool[i];
        // With split impulses the solver changes the position only to undo overlaps; the travel
        // from the velocity is added below.
        const Vec3 pushedOut = FromBullet(body.getCenterOfMassPosition()) - movers[i].center;
        // Uses the velocity before any bounce. The limit is a speed, so it is multiplied by the
        // time to compare with a distance.
        movers[i].moved = Settled(pushedOut + FromBullet(body.getLinearVelocity()) * seconds, MIN_SPEED * seconds);
        movers[i].turned = FromBullet(body.getAngularVelocity()) * seconds;
    }
    bullet->impulses.clear();
    for (size_t i = 0; i < contacts.size(); ++i) {
        const float impulse = bullet->manifolds[i]->getContactPoint(0).getAppliedImpulse();
        // Bounce reads this, so it must be set beforehand.
        contacts[i].pushed = impulse > 0;
        // A blow says nothing about the load that the contact will bear next.
        if (ImpactSpeed(contacts[i]) < MIN_BOUNCE_SPEED) bullet->impulses.emplace_back(contacts[i].key, impulse);
        // Bounces act one after another, and each measures the speed still lacking, so several
        // contacts under one body do not add up to too high a bounce.
        bullet->Bounce(contacts[i]);
    }
    std::ranges::sort(bullet->impulses);
    // The velocities are read only now, to include the bounces that the next step will carry out.
    for (size_t i = 0; i < movers.size(); ++i) {
        movers[i].velocity = Settled(FromBullet(bullet->bodyPool[i].getLinearVelocity()), MIN_SPEED);
        movers[i].spin = Settled(FromBullet(bullet->bodyPool[i].getAngularVelocity()), MIN_SPEED);
    }
}

}  // namespace engine::inline physics
