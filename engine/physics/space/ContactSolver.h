#pragma once

#include <memory>
#include <vector>

#include "engine/physics/space/Volume.h"

namespace engine::inline physics {

/// Works out, with Bullet, how bodies move in one step given where they meet. Fill the two lists, call Solve, and read
/// the results from them.
class ContactSolver {
public:
    /// In place of a mover's index: something that contacts cannot move.
    static constexpr int FIXED = -1;

    struct Mover {
        Vec3 center;
        Vec3 velocity, spin;  ///< Changed by Solve.
        Vec3 slides, turns;   ///< 1 for each free axis, 0 for each frozen one.
        float mass, inertia;
        Vec3 moved{0}, turned{0};  ///< Results; the length of `turned` is the angle.
    };

    /// Tells a contact from the others, and is the same in the next step.
    using Key = std::array<uint32_t, 3>;

    struct Constraint {
        Key key;
        int a, b;
        SurfacePoint at;  ///< On b. It may still lie some way off.
        float friction, bounciness;
        bool pushed = false;       ///< Result: the two did run into each other.
        Vec3 relativeVelocity{0};  ///< Result: of b as seen from a, beforehand.
    };

    ContactSolver();
    ~ContactSolver();

    void Solve(float seconds);

    std::vector<Mover> movers;
    std::vector<Constraint> contacts;

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet;
};

}  // namespace engine::inline physics
