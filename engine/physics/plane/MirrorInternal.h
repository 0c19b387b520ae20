#pragma once

#include <box2d/box2d.h>

#include <map>

#include "engine/physics/PairTracker.h"
#include "engine/physics/plane/Body2D.h"
#include "engine/physics/plane/Box2DInternal.h"
#include "engine/physics/plane/Collider2D.h"

namespace engine::inline physics {

/// How far a rotation turns things about z, in radians.
float AngleOf(Quat rotation);

/// Box2D's copy of the dynamic bodies and the solid colliders.
class Mirror final : b2ContactListener {
public:
    Mirror();

    /// Brings the copy up to date with the components, rebuilding only what has changed.
    void Update();
    /// The copy of a body that was dynamic at the last Update.
    b2Body& CopyOf(const Body2D& body);
    /// Steps the copy and notes what touches.
    void Step(float seconds, PairTracker<Collider2D, Vec2>& contacts);

private:
    struct BodyCopy {
        Handle<Body2D> source;
        b2Body* body;
    };

    struct ColliderCopy {
        Collider2D* source = nullptr;  ///< Null unless seen in the running Update.
        b2Body* body = nullptr;        ///< The copy of its dynamic body, or a static one of its own.
        std::vector<Patch> patches;    ///< In the space of `body`.
        std::vector<b2Fixture*> fixtures;
    };

    void UpdateBodies();
    void UpdateCollider(Collider2D& collider);
    void Clear(ColliderCopy& copy);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    b2World world{{0, 0}};
    std::vector<BodyCopy> bodies;
    std::map<uint32_t, ColliderCopy> colliders;  ///< By serial.
    std::vector<Patch> scratch;
    PairTracker<Collider2D, Vec2>* touching = nullptr;
};

}  // namespace engine::inline physics
