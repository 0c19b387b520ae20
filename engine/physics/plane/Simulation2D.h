#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PairTracker.h"
#include "engine/physics/plane/Body2D.h"
#include "engine/physics/plane/Collider2D.h"

namespace engine::inline physics {

class Mirror;

/// The 2D world. Overlaps are tested directly, as Box2D reports none between things that only their transforms move;
/// Box2D holds a copy of the solid colliders only while there is a dynamic body to run into them.
class Simulation2D {
public:
    Simulation2D();
    ~Simulation2D();

    /// Moves the bodies on by `seconds`, then tells the listeners.
    void Step(float seconds);

private:
    struct Entry {
        Collider2D* collider;
        Rect bounds;
    };

    void MoveBodies(float seconds);
    void FindOverlaps();

    std::unique_ptr<Mirror> mirror;
    std::vector<Entry> entries;
    PairTracker<Collider2D, Vec2> contacts, overlaps;
};

}  // namespace engine::inline physics
