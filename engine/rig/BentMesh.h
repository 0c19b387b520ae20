#pragma once

#include "engine/render/DrawList.h"
#include "engine/rig/Bone.h"

#include <vector>

namespace engine::inline rig {

/// A picture cut into a grid whose points are shared out among the bones of a chain, so that it bends at the joints.
class BentMesh {
public:
    /// `ink` is the picture's inked rectangle, and `placement` lays it on the sheet. A `detail` below 1 thins the
    /// grid along each side.
    BentMesh(const Rect& ink, const Affine& placement, std::span<const Bone> chain, float detail);

    /// `chain` holds the transforms of the chain's bones. The result lies in `buffer`, which only ever grows.
    std::span<const MeshVertex> Deform(std::span<const Affine> chain, std::vector<MeshVertex>& buffer) const;
    /// A rectangle round the deformed mesh, but for the bulge of a sharp bend; found without deforming it.
    Rect Bounds(std::span<const Affine> chain) const;
    std::span<const std::uint16_t> Indices() const { return indices; }

private:
    struct Point {
        Vec2 position, uv;
        int bone = 0;     ///< Within the chain.
        float share = 0;  ///< How much it follows the next bone instead.
    };

    /// Of the joints, with the ways into and out of each, which halve the joint between them.
    struct Joint {
        Vec2 pivot, before, after;
    };
    std::vector<Joint> joints;
    /// A limb that reaches for a target bends sharply at its knees, and creases there. Other chains (hair, tails) are
    /// drawn wider than their bones, and folding keeps what hangs past a joint.
    bool creases = false;
    std::vector<Point> points;
    std::vector<std::uint16_t> indices;
    std::vector<Rect> boneAreas;  ///< Round the points that each bone moves.
};

}  // namespace engine::inline rig
