#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PairTracker.h"
#include "engine/physics/space/Body.h"
#include "engine/physics/space/Collider.h"
#include "engine/physics/space/ContactSolver.h"

namespace engine::inline physics {

/// The 3D world. Each step is worked out afresh from the components, so the game may change anything between two steps
/// at no cost; only what is known of the touching pairs is carried over.
class Simulation {
public:
    /// Moves the bodies on by `seconds`, then tells the listeners.
    void Step(float seconds);

private:
    /// A collider in the running step.
    struct Entry {
        Collider* collider;
        Body* body;
        int mover;       ///< The solver's index of its body, or ContactSolver::FIXED.
        float reach;     ///< How far it may travel in this step.
        Bounds3 bounds;  ///< Grown by `reach`.
    };

    void GatherBodies(float seconds);
    void GatherColliders(float seconds);
    void FindPairs();
    void Examine(const Entry& a, const Entry& b);
    void HoldOnSlopes(float seconds);
    void RecordContacts();
    void MoveObjects();

    ContactSolver solver;
    std::vector<Body*> bodies;  ///< The dynamic ones, in the solver's order.
    std::vector<Entry> entries;
    std::vector<std::pair<Collider*, Collider*>> contactColliders;  ///< In the order of the solver's contacts.
    std::vector<Vec3> grounds;
    PairTracker<Collider, Vec3> contacts, overlaps;
};

}  // namespace engine::inline physics
