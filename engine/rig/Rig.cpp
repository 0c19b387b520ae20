/*
 * Ties a skeleton, its animation tracks and its painter to an object in the scene. Prepare sets
 * them up once from the content's fields, and the methods that need them call it first, so they
 * may be used before the rig is activated. Each Step passes the object's own movement and turn to
 * the skeleton, then advances the tracks; drawing is left to the painter.
 */
#include "engine/rig/Rig.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rig/RigModule.h"
#include "engine/rig/RigPart.h"

namespace engine::inline rig {

void Rig::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("rig", data);
    fields.Optional("skin", firstSkin);
    fields.Optional("clip", firstClip);
    fields.Optional("loop", loopFirstClip);
    fields.Optional("flipped", flipped);
    fields.Optional("timeScale", timeScale);
    fields.Optional("selfStepping", selfStepping);
    fields.Optional("unscaledTime", unscaledTime);
}

void Rig::Validate() {
    if (!data) return;
    if (!firstSkin.empty() && !data->HasSkin(firstSkin))
        throw ContentError(fmt::format("the rig '{}' has no skin '{}'", data->path, firstSkin));
    if (!firstClip.empty() && !data->FindClip(firstClip))
        throw ContentError(fmt::format("the rig '{}' has no clip '{}'", data->path, firstClip));
}

void Rig::OnActivated() {
    Prepare();
    Drawable::OnActivated();
    // `selfStepping` is looked up every frame, so it can be switched while the rig is active.
    ListenWhileActive(AnimationPhase(), [this] {
        if (selfStepping) Step(unscaledTime ? Time::CappedDelta() : Time::Delta());
    });
}

void Rig::OnDeactivated() {
    Drawable::OnDeactivated();
    painter.Release();
    // Without this, a move made while the rig was off would count as one sudden jump at the next
    // step.
    lastPosition.reset();
}

void Rig::Prepare() {
    // The flag is set even if there is no data, so the first skin and clip are not applied to data
    // that SetData brings later.
    if (std::exchange(prepared, true) || !data) return;
    skeleton.SetData(data);
    if (flipped) skeleton.SetScaleX(-1);
    if (!firstSkin.empty() && !skeleton.SetSkinByName(firstSkin))
        Log::Error("The rig '{}' has no skin '{}'", data->path, firstSkin);
    if (!firstClip.empty()) tracks.Play(0, firstClip, loopFirstClip);
    tracks.Pose();
}

Skeleton& Rig::GetSkeleton() {
    Prepare();
    return skeleton;
}

Tracks& Rig::GetTracks() {
    Prepare();
    return tracks;
}

void Rig::SetData(Asset<RigData> newData) {
    // Uses up the first skin and clip on the old data. The tracks are then cleared before that
    // data is replaced, so the caller must start a clip anew.
    Prepare();
    tracks.ClearAll();
    data = std::move(newData);
    skeleton.SetData(data);
}

// The turn is measured on the y axis, which mirroring across x leaves alone; the x axis of a
// mirrored, upright object would read as 180 degrees.
void Rig::Step(float seconds) {
    Prepare();
    const Affine world = Owner().WorldMatrix();
    // The movement is turned into the object's own space: at a scale of 2, a move of 10 counts as
    // 5. While `timeScale` is 0 it is dropped, yet the position below is still noted, so nothing
    // piles up.
    if (lastPosition && timeScale > 0) skeleton.Carry(world.Inverse().Direction(world.origin - *lastPosition));
    lastPosition = world.origin;
    // How far the object's own space is turned: a mirrored object's runs the other way to the screen's.
    skeleton.SetObjectTurn(glm::degrees(std::atan2(-world.y.x, world.y.y)) * Sign(world.Determinant()));
    tracks.Step(seconds * timeScale);
}

float Rig::ClipLength(std::string_view name) {
    const auto clip = Data().FindClip(name);
    return clip ? clip->length : 0;
}

Rect Rig::SlotBounds(int slot) {
    Prepare();
    return painter.SlotBounds(slot);
}

Affine Rig::BoneToWorld(int bone) {
    // Applied from right to left: the bone moves a point of the sheet as drawn, which then goes
    // into the object's space and on into the world.
    return Affine(Owner().WorldMatrix()) * GetSkeleton().SheetToObject() * skeleton.BoneTransforms()[bone];
}

RigPart* Rig::SplitAt(std::string_view slot) {
    if (Data().FindSlot(slot) == RigData::NONE) {
        Log::Error("The rig '{}' has no slot '{}'", Data().path, slot);
        return nullptr;
    }
    RigPart& part = Object::Create(fmt::format("From {}", slot), &Owner()).AddComponent<RigPart>();
    // Copied only once; later changes to the rig's own order or mask are not passed on here.
    part.sortingOrder = sortingOrder;
    part.maskInteraction = maskInteraction;
    part.SetFirstSlot(std::string(slot));
    return &part;
}

void Rig::Draw(DrawList& list) {
    DrawFrom(list, RigData::NONE);
}

void Rig::DrawFrom(DrawList& list, int firstSlot) {
    painter.Draw(list, Owner().WorldMatrix(), OwnPaint(), firstSlot, cuts);
}

Rect Rig::LocalBounds() const {
    return painter.Bounds();
}

}  // namespace engine::inline rig
