#pragma once

#include "engine/core/Component.h"

namespace engine::inline rig {

class Rig;

/// Keeps its object on the pivot of a bone, after each frame's animation. The object's depth is left alone.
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

private:
    Rig* Target() const;

    Handle<Rig> target;  ///< Else the nearest rig above.
    std::string bone;
};

}  // namespace engine::inline rig
