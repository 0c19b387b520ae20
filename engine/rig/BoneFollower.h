#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine::inline rig {

class Rig;

/// Keeps its object on the pivot of a bone, after each frame's animation. The object's depth is left alone, unless
/// `depthPerHeight` sets it by how high the object stands in its parent: so that of several things carried round on
/// one wheel, the lower is drawn over the higher wherever the wheel has turned them.
class BoneFollower final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void LateTick() override { Follow(); }

    /// Follows another bone from now on, and moves there at once. A bone that the rig lacks is logged as an error.
    void SetBone(std::string name);
    void Follow();

    /// Whether the object also takes the bone's turn and scale, both counted from the way the rig is drawn.
    bool followRotation = true;
    bool followScale = false;
    /// How much deeper the object lies for each unit that it stands higher in its parent, over the depth that it was
    /// given, which is then its depth at the parent's origin.
    float depthPerHeight = 0;

private:
    Rig* Target() const;

    Handle<Rig> target;  ///< Else the nearest rig above.
    std::string bone;
    std::optional<float> firstDepth;
};

}  // namespace engine::inline rig
