#pragma once

#include "engine/render/Affine.h"
#include "engine/rig/Bone.h"

#include <span>
#include <vector>

namespace engine::inline rig {

/// Turns a pose into one transform for each bone, which takes a point of the sheet, as drawn, to where the bone has
/// carried it. Chains reach for their targets and springs swing on the way.
class BoneSolver {
public:
    /// Parents and reach targets must come before the bones that depend on them. `seconds` have passed since the last
    /// call, in which the whole rig was moved by `carried`, in sheet units. `upright` undoes the object's turn on the
    /// sheet, for the bones that keep level.
    void Solve(std::span<const Bone> bones, std::span<const float> pose, float seconds, Vec2 carried,
               const Affine& upright = {});

    /// The next Solve() finds the springs at rest.
    void SettleSprings() { springs.clear(); }

    std::span<const Affine> Transforms() const { return transforms; }

private:
    struct Spring {
        Vec2 tip{0, 0};
        Vec2 velocity{0, 0};
    };

    std::vector<Affine> transforms;
    std::vector<Spring> springs;
};

}  // namespace engine::inline rig
