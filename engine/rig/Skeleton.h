#pragma once

#include "engine/content/Asset.h"
#include "engine/rig/BoneSolver.h"
#include "engine/rig/RigData.h"

namespace engine::inline rig {

/// One puppet's pose and skin. The pose stays as it was last written, by tracks or by hand.
/// Slots and bones are given by their index in `Data()`.
class Skeleton {
public:
    /// Starts over with other data: in its setup pose and its first skin. The scale stays.
    void SetData(Asset<RigData> data);
    /// A rig without bones or slots until data is set.
    const RigData& Data() const { return *data; }

    /// The skin worn over the default one; null if none.
    const SkinPtr& CurrentSkin() const { return skin; }
    void SetSkin(SkinPtr skin);
    /// False, and nothing changes, if the rig has no such skin.
    [[nodiscard]] bool SetSkinByName(std::string_view name);
    const Skin& DefaultSkin() const { return *defaultSkin; }

    void ResetToSetupPose();
    /// Colours, attachments and draw order.
    void ResetSlotsToSetupPose();

    /// The colour that the slot's white becomes, and the one that its black becomes. Clips that key them override it.
    Color SlotColor(int slot) const;
    void SetSlotColor(int slot, Color color);
    Color SlotDarkColor(int slot) const;

    /// The name of the attachment that the slot shows; empty for none.
    std::string_view ShownName(int slot) const;
    void Show(int slot, std::string_view attachmentName);
    /// The attachment of that name in the current skin, else in the default skin, else null.
    const Attachment* ShownAttachment(int slot) const;

    /// Scales the puppet about its object; an x of -1 turns it round.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 scale);
    void SetScaleX(float x) { SetScale({x, scale.y}); }

    /// From the sheet to world units about the object.
    Affine SheetToObject() const { return Affine::At({0, 0}, 0, scale) * data->sheetToObject; }
    /// For each bone, where it carries the points of the sheet. Worked out only when asked for.
    std::span<const Affine> BoneTransforms() const;

    /// Tells the springs that the object was moved, by so many world units of its own space.
    void Carry(Vec2 distance);
    /// Tells the bones that keep level that the object's own space is turned so many degrees counter-clockwise.
    void SetObjectTurn(float degrees);
    void PassTime(float seconds) { unsolvedTime += seconds; }

    std::span<const float> Pose() const { return pose; }
    std::span<float> EditPose();

    /// These differ whenever the pose, or the set of attachments, may have changed.
    unsigned PoseRevision() const { return poseRevision; }
    std::array<unsigned, 3> SkinRevision() const;

private:
    void ResetRange(size_t first, size_t end);
    static const RigData& NoData();

    Asset<RigData> asset;
    const RigData* data = &NoData();
    SkinPtr skin;
    SkinPtr defaultSkin = std::make_shared<Skin>("");
    std::vector<float> pose;
    Vec2 scale{1, 1};
    unsigned poseRevision = 1;
    unsigned skinChanges = 1;

    mutable BoneSolver solver;
    mutable unsigned solvedRevision = 0;
    mutable float unsolvedTime = 0;
    mutable Vec2 unsolvedCarry{0, 0};
    bool hasLevelBones = false;
    float objectTurn = 0;
};

}  // namespace engine::inline rig
