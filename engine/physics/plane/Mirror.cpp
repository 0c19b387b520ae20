/*
 * Keeps a Box2D world matched to the engine's dynamic bodies and solid colliders, and steps that
 * world on request. Update copies the bodies, then the colliders, then removes what has gone and
 * sets the masses, each stage relying on the one before. Callers load velocities into the bodies
 * that CopyOf returns, call Step, and read the results from the same bodies. During Step, Box2D
 * calls back into PreSolve, which prepares each contact it is given and records it in the tracker
 * passed to Step.
 */
#include "engine/physics/Roster.h"
#include "engine/physics/plane/MirrorInternal.h"

namespace engine::inline physics {

namespace {

// Lets UpdateCollider keep its fixtures when only rounding has changed the local points. The point
// lists must also be equally long, so a circle is not taken for an edge.
bool Alike(const Patch& a, const Patch& b) {
    constexpr float TOLERANCE = 1e-3f;
    return std::abs(a.radius - b.radius) < TOLERANCE &&
           std::ranges::equal(a.Points(), b.Points(), [](Vec2 p, Vec2 q) { return glm::distance(p, q) < TOLERANCE; });
}

/// Teleports `body` to its object, unless it is there already.
void Place(b2Body& body, const Object& object) {
    // SetTransform is skipped for a body already in place. The position must match exactly, but
    // the angle has been through a quaternion and back, so it gets a small tolerance.
    const b2Vec2 position = ToBox2D(object.Position());
    const float angle = AngleOf(object.Rotation());
    if (position != body.GetPosition() || std::abs(angle - body.GetAngle()) > 1e-5f) body.SetTransform(position, angle);
}

/// Gives `body` a fixture in the shape of `patch`; none for one that is too small for Box2D.
b2Fixture* Attach(b2Body& body, Patch patch, Collider2D& collider) {
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    fixture.density = 1;
    // ColliderOf reads this address back, so a fixture must be destroyed before its collider is.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);

    if (patch.count == 1) {
        circle.m_p = ToBox2D(patch.points[0]);
        circle.m_radius = std::max(patch.radius, b2_linearSlop);
        fixture.shape = &circle;
    } else if (patch.count == 2) {
        edge.SetTwoSided(ToBox2D(patch.points[0]), ToBox2D(patch.points[1]));
        fixture.shape = &edge;
    } else {
        // The shape is filled in by hand, so the order that Box2D expects must be ensured here:
        // convex and anticlockwise. A patch without points has a winding of 0 and is turned away
        // too.
        const float winding = Winding(patch.Points());
        if (std::abs(winding) < b2_linearSlop * b2_linearSlop) return nullptr;
        if (winding < 0) std::reverse(patch.points.begin(), patch.points.begin() + patch.count);
        polygon.m_count = patch.count;
        for (int i = 0; i < patch.count; ++i) {
            // With anticlockwise corners this normal points outwards: a bottom edge running along
            // (1, 0) gets (0, -1). Corners that coincide would have no direction to normalize.
            const Vec2 along = glm::normalize(patch.points[(i + 1) % patch.count] - patch.points[i]);
            polygon.m_vertices[i] = ToBox2D(patch.points[i]);
            polygon.m_normals[i] = {along.y, -along.x};
            polygon.m_centroid += ToBox2D(patch.points[i] / static_cast<float>(patch.count));
        }
        fixture.shape = &polygon;
    }
    return body.CreateFixture(&fixture);
}

/// Scales the mass that Box2D works out from the fixtures to the one that the body was given.
void SetMass(b2Body& body, float mass) {
    // Inertia scales with mass: if the fixtures give mass 4 and inertia 2, a body of mass 10 gets
    // inertia 5. A body without fixture mass gets an inertia of 0.
    if (body.GetMass() == mass) return;
    b2MassData data;
    body.GetMassData(&data);
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

Collider2D& ColliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the physics library keeps a fixture's owner as an integer
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Follows the object's x axis into the world's xy plane. The result lies between -pi and pi,
// whereas the angle of a Box2D body can run on past a full turn.
float AngleOf(Quat rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

Mirror::Mirror() {
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
}

void Mirror::Update() {
    // UpdateCollider looks up the copy of its body with CopyOf, so the bodies must have their
    // copies by now.
    UpdateBodies();
    // Marks every copy as unseen; UpdateCollider sets the source again for those still in use.
    // What stays null belongs to a collider that has left the roster or become a trigger.
    for (auto& [serial, copy] : colliders) copy.source = nullptr;
    for (Collider2D* collider : Roster<Collider2D>::All()) {
        if (!collider->IsTrigger()) UpdateCollider(*collider);
    }
    for (auto& [serial, copy] : colliders) {
        if (!copy.source) Clear(copy);
    }
    std::erase_if(colliders, [](const auto& entry) { return !entry.second.source; });

    // Only now, when no collider is attached to them any more, can the bodies that have stopped go.
    std::erase_if(bodies, [&](const BodyCopy& copy) {
        const bool stopped = !copy.source || copy.source->IsKinematic() || !copy.source->IsActiveAndEnabled();
        if (stopped) world.DestroyBody(copy.body);
        return stopped;
    });
    // Box2D works the mass out afresh whenever a fixture is added or removed, which would undo
    // this if it came any earlier.
    for (const BodyCopy& copy : bodies) SetMass(*copy.body, copy.source->Mass());
}

b2Body& Mirror::CopyOf(const Body2D& body) {
    // The search result is used unchecked, so the body must have a copy. The reference lasts until
    // an Update finds that the body has stopped.
    return *std::ranges::find(bodies, &body, [](const BodyCopy& copy) { return copy.source.Get(); })->body;
}

void Mirror::Step(float seconds, PairTracker<Collider2D, Vec2>& contacts) {
    touching = &contacts;
    // Eight velocity and three position iterations. PreSolve runs inside this call and writes
    // through `touching`, so that has to be set first.
    world.Step(seconds, 8, 3);
}

void Mirror::UpdateBodies() {
    for (Body2D* body : Roster<Body2D>::All()) {
        if (body->IsKinematic()) continue;
        if (std::ranges::none_of(bodies, [&](const BodyCopy& copy) { return copy.source.Get() == body; })) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            bodies.push_back({body, world.CreateBody(&definition)});
        }
        // A new definition starts at the origin, so a fresh copy is moved to its object here, just
        // like an old one.
        Place(CopyOf(*body), body->Owner());
        CopyOf(*body).SetFixedRotation(body->IsRotationFrozen());
    }
}

void Mirror::UpdateCollider(Collider2D& collider) {
    ColliderCopy& copy = colliders[collider.Serial()];
    copy.source = &collider;

    const Body2D* owner = collider.AttachedBody();
    b2Body* carrier = owner && !owner->IsKinematic() ? &CopyOf(*owner) : nullptr;
    // Clears the copy if the collider now hangs on another body, or has lost its dynamic body and
    // needs a static one. A collider that stays scenery keeps its static body.
    if (copy.body && (carrier ? copy.body != carrier : copy.body->GetType() != b2_staticBody)) Clear(copy);
    if (!copy.body) {
        const b2BodyDef scenery;
        copy.body = carrier ? carrier : world.CreateBody(&scenery);
    }
    if (!carrier) Place(*copy.body, collider.Owner());

    scratch.assign(collider.Patches().begin(), collider.Patches().end());
    for (Patch& patch : scratch) {
        // Patches arrive in world space. In the space of the body they stay the same while the
        // object merely moves or turns, so no fixture is rebuilt.
        for (Vec2& point : patch.points) point = FromBox2D(copy.body->GetLocalPoint(ToBox2D(point)));
    }
    // The comparison is with the patches last built, not those last seen, so a slow change of
    // shape adds up until it passes the tolerance.
    if (std::ranges::equal(scratch, copy.patches, Alike)) return;

    for (b2Fixture* fixture : copy.fixtures) copy.body->DestroyFixture(fixture);
    copy.fixtures.clear();
    copy.patches = scratch;
    for (const Patch& patch : copy.patches) {
        if (b2Fixture* fixture = Attach(*copy.body, patch, collider)) copy.fixtures.push_back(fixture);
    }
}

void Mirror::Clear(ColliderCopy& copy) {
    for (b2Fixture* fixture : copy.fixtures) copy.body->DestroyFixture(fixture);
    // A static body belongs to this collider alone. A dynamic one may carry other colliders and is
    // left to Update.
    if (copy.body->GetType() == b2_staticBody) world.DestroyBody(copy.body);
    // Keeps the source, because UpdateCollider goes on to fill the same copy again.
    copy = {.source = copy.source};
}

void Mirror::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider2D &a = ColliderOf(contact->GetFixtureA()), &b = ColliderOf(contact->GetFixtureB());
    // Disabling a contact lasts for the current step only, so the question is asked again each
    // time.
    if (a.Ignores(b)) return contact->SetEnabled(false);
    contact->SetFriction(FrictionBetween(a.Material(), b.Material()));
    contact->SetRestitution(BouncinessBetween(a.Material(), b.Material()));

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 relativeVelocity = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                    contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal points from A to B; it is negated to point towards `a`. The velocity is that
    // of `b` as seen from `a`, taken before the solver changes it.
    touching->Add(a, b, FromBox2D(point), -FromBox2D(manifold.normal), FromBox2D(relativeVelocity));
}

}  // namespace engine::inline physics
