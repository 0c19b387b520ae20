/*
 * Hooks physics into the app: component types, work for the phases around a step, and a raycaster
 * for pointers. Before a step the bodies go back to their simulated poses, then the 3D and 2D
 * simulations advance by the fixed step, and after physics the bodies show a blend of their last
 * two poses. The pointer query picks one object from both worlds, comparing them by z.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/content/ContentTypes.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Roster.h"
#include "engine/physics/plane/Simulation2D.h"
#include "engine/physics/space/Joints.h"
#include "engine/physics/space/Simulation.h"
#include "engine/render/Camera.h"

namespace engine::inline physics {

namespace {

template <class Visit>
void ForEachBody(Visit visit) {
    for (Body* body : Roster<Body>::All()) visit(*body);
    for (Body2D* body : Roster<Body2D>::All()) visit(*body);
}

bool HandlesPointers(const Object& object) {
    return object.GetComponentInParent<IPointerDownHandler>() || object.GetComponentInParent<IPointerUpHandler>() ||
           object.GetComponentInParent<IPointerClickHandler>() || object.GetComponentInParent<IDragHandler>();
}

/// Every 2D collider is there to be hit; most 3D ones are floors, walls and zones, which must not hide anything.
PointerHit NearestUnder(Vec2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec3 origin = camera->ScreenToWorld(screenPoint);

    // With no object, the hit still carries the world position under the pointer.
    PointerHit nearest{nullptr, origin};
    if (const Collider2D* flat = Physics2D::OverlapPoint(origin)) {
        nearest = {flat->Owner(), {origin.x, origin.y, flat->Owner().Position().z}};
    }
    for (const Collider* collider : Roster<Collider>::All()) {
        if (collider->IsTrigger()) continue;
        const auto hit = collider->WorldVolume().Raycast(origin, {0, 0, 1}, INFINITY);
        // The strict comparison lets a 2D collider keep a tie: with it at z 2, a box hit at 1.5
        // takes over and one at 2 does not. The search through the parents comes last, for hits
        // that would win.
        if (hit && (!nearest || hit->point.z < nearest.worldPosition.z) && HandlesPointers(collider->Owner())) {
            nearest = {collider->Owner(), hit->point};
        }
    }
    return nearest;
}

}  // namespace

void StartPhysicsModule() {
    ContentTypes::AddComponents<Body, BoxCollider, SphereCollider, CapsuleCollider, SpringJoint, SpringHinge>();
    ContentTypes::AddComponents<Body2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, EdgeCollider2D>();

    // Without this the step would start from a blended pose, which lies behind the simulated one.
    App::On(Phase::BeforePhysicsStep, [] { ForEachBody([](BodyBase& body) { body.RestorePose(); }); });
    App::On(Phase::PhysicsStep, [] { Global<Simulation>().Step(Time::PHYSICS_STEP); });
    App::On(Phase::PhysicsStep, [] { Global<Simulation2D>().Step(Time::PHYSICS_STEP); });
    App::On(Phase::AfterPhysics, [] { ForEachBody([](BodyBase& body) { body.BlendPose(Time::PhysicsBlend()); }); });

    Pointers::AddRaycaster(RaycastLayer::World, NearestUnder);
}

}  // namespace engine::inline physics
