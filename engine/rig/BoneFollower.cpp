/*
 * Places an object on a posed bone by reading the rig's bone transforms afresh at each call of
 * Follow. Position comes first, because the depth is worked out from the height it gives; turn and
 * scale follow if wanted.
 */
#include "engine/rig/BoneFollower.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"

namespace engine::inline rig {

void BoneFollower::Describe(Fields& fields) {
    fields.Optional("rig", target);
    fields.Optional("bone", bone);
    fields.Optional("followRotation", followRotation);
    fields.Optional("followScale", followScale);
    fields.Optional("depthPerHeight", depthPerHeight);
}

void BoneFollower::Validate() {
    if (bone.empty()) return;
    if (!Target()) throw ContentError("a BoneFollower needs a 'rig', or a Rig above it");
    const RigData& data = Target()->Data();
    if (data.FindBone(bone) == RigData::NONE)
        throw ContentError(fmt::format("the rig '{}' has no bone '{}'", data.path, bone));
}

Rig* BoneFollower::Target() const {
    if (target) return target;
    // The search starts at the parent, so a Rig on the follower's own object is not found.
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<Rig>() : nullptr;
}

void BoneFollower::SetBone(std::string name) {
    bone = std::move(name);
    // The new name is kept even if it fails the check; Follow then finds no such bone and leaves
    // the object where it is.
    if (Guarded([&] { Validate(); }, this)) Follow();
}

void BoneFollower::Follow() {
    Rig* followed = Target();
    const int index = followed ? followed->Data().FindBone(bone) : RigData::NONE;
    if (index == RigData::NONE) return;

    Owner().SetPosition({followed->BoneWorldPosition(index), Owner().Position().z});
    if (depthPerHeight != 0) {
        // Noted once, before the depth is first changed, or the offsets would add up. From a depth
        // of 2, with 0.1 per unit, a height of 5 gives 2.5.
        if (!firstDepth) firstDepth = Owner().LocalPosition().z;
        Owner().SetLocalZ(*firstDepth + depthPerHeight * Owner().LocalPosition().y);
    }
    const Skeleton& skeleton = followed->GetSkeleton();
    const Affine& onSheet = skeleton.BoneTransforms()[index];
    if (followRotation) {
        // The sheet's y runs down and the rig may be mirrored; each reflection reverses the sense of a turn.
        const float turn =
            std::atan2(onSheet.x.y, onSheet.x.x) * RAD_TO_DEG * Sign(skeleton.SheetToObject().Determinant());
        Owner().SetRotation(followed->Owner().Rotation() * FromEuler({0, 0, turn}));
    }
    // Lengths are never negative, so a mirrored bone does not mirror the object.
    if (followScale) Owner().SetLocalScale({glm::length(onSheet.x), glm::length(onSheet.y), 1});
}

}  // namespace engine::inline rig
