/*
 * Holds one puppet's pose and skins and solves its bones on demand. Changes to the pose raise
 * `poseRevision`, and BoneTransforms solves again only when that number has moved on. Time and
 * carried distance pile up in between and reach the solver at the next solve.
 */
#include "engine/rig/Skeleton.h"

#include <algorithm>

namespace engine::inline rig {

const RigData& Skeleton::NoData() {
    static const RigData none;
    return none;
}

void Skeleton::SetData(Asset<RigData> newData) {
    asset = std::move(newData);
    data = asset ? &*asset : &NoData();
    defaultSkin = asset ? data->FindSkin(RigData::DEFAULT_SKIN) : std::make_shared<Skin>("");
    SetSkin(data->FindSkin(data->firstSkin));
    pose = data->setupPose;
    hasLevelBones = std::ranges::any_of(data->bones, &Bone::level);
    // The pose was replaced without EditPose, so the change is counted here; otherwise
    // BoneTransforms would go on returning the old rig's bones.
    ++poseRevision;
    solver.SettleSprings();
}

void Skeleton::SetSkin(SkinPtr newSkin) {
    skin = std::move(newSkin);
    ++skinChanges;
}

bool Skeleton::SetSkinByName(std::string_view name) {
    if (!data->HasSkin(name)) return false;
    SetSkin(data->FindSkin(name));
    return true;
}

void Skeleton::ResetToSetupPose() {
    ResetRange(0, pose.size());
}

void Skeleton::ResetSlotsToSetupPose() {
    ResetRange(data->SlotProperties(0), pose.size());
}

void Skeleton::ResetRange(size_t first, size_t end) {
    std::ranges::copy(std::span(data->setupPose).subspan(first, end - first), EditPose().subspan(first).begin());
}

Color Skeleton::SlotColor(int slot) const {
    const float* own = &pose[data->SlotProperties(slot)];
    return {own[SlotRed], own[SlotGreen], own[SlotBlue], own[SlotAlpha]};
}

void Skeleton::SetSlotColor(int slot, Color color) {
    std::ranges::copy(std::array{color.r, color.g, color.b, color.a},
                      &EditPose()[data->SlotProperties(slot) + SlotRed]);
}

Color Skeleton::SlotDarkColor(int slot) const {
    const float* own = &pose[data->SlotProperties(slot)];
    return {own[SlotDarkRed], own[SlotDarkGreen], own[SlotDarkBlue], 1};
}

std::string_view Skeleton::ShownName(int slot) const {
    return data->AttachmentName(static_cast<int>(pose[data->ShownProperty(slot)]));
}

void Skeleton::Show(int slot, std::string_view attachmentName) {
    EditPose()[data->ShownProperty(slot)] = static_cast<float>(data->AttachmentId(attachmentName));
}

// The fallback goes name by name, so a worn skin need only hold what differs from the default one.
const Attachment* Skeleton::ShownAttachment(int slot) const {
    const Attachment* worn = skin ? skin->Find(slot, ShownName(slot)) : nullptr;
    return worn ? worn : defaultSkin->Find(slot, ShownName(slot));
}

void Skeleton::SetScale(Vec2 newScale) {
    scale = newScale;
}

std::span<const Affine> Skeleton::BoneTransforms() const {
    if (solvedRevision != poseRevision) {
        const Affine toObject = SheetToObject();
        // The turn that undoes the object's own, rewritten for the sheet; only its axes are passed
        // on, with no offset.
        const Affine upright = toObject.Inverse() * Affine::At({0, 0}, -objectTurn) * toObject;
        solver.Solve(data->bones, pose, unsolvedTime, unsolvedCarry, {upright.x, upright.y, {0, 0}});
        solvedRevision = poseRevision;
        // Handed over once, or the next solve would count the same time and distance again.
        unsolvedTime = 0;
        unsolvedCarry = {0, 0};
    }
    return solver.Transforms();
}

void Skeleton::Carry(Vec2 distance) {
    unsolvedCarry += SheetToObject().Inverse().Direction(distance);
}

void Skeleton::SetObjectTurn(float degrees) {
    if (!hasLevelBones || degrees == objectTurn) return;
    objectTurn = degrees;
    ++poseRevision;
}

// Each call counts as a change, even if nothing is written. The span must not be kept past
// SetData, which replaces the pose.
std::span<float> Skeleton::EditPose() {
    ++poseRevision;
    return pose;
}

// The first number notices that another skin was put on; the other two catch edits within a Skin,
// which do not pass through the skeleton.
std::array<unsigned, 3> Skeleton::SkinRevision() const {
    return {skinChanges, skin ? skin->Revision() : 0, defaultSkin->Revision()};
}

}  // namespace engine::inline rig
