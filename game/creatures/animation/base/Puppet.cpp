/*
 * Drives a rig at a limited frame rate and gives the puppets built on it their skin and clip
 * calls. `OnStarted` takes over the stepping from the rig, and `Advance` then gathers time in each
 * animation phase until a step is due. The rig is looked up on demand through `SkeletonComponent`,
 * and most calls do nothing without one.
 */
#include "game/creatures/animation/base/Puppet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigModule.h"
#include "game/frame/utils/StringExtension.h"

namespace game::inline creatures {
namespace {

/// A frame may come this much early and still count, or a display at the target rate would skip every other step.
constexpr float FRAME_JITTER = 0.1f;

}  // namespace

void Puppet::Describe(Fields& fields) {
    DescribePuppet(fields);
}

void Puppet::Validate() {
    ValidatePuppet();
}

void Puppet::DescribePuppet(Fields& fields) {
    fields.Optional("skeleton", skeleton);
    fields.Optional("targetFPS", targetFPS);
    fields.Optional("updateWhenInvisible", updateWhenInvisible);
}

void Puppet::ValidatePuppet() const {
    if (!SkeletonComponent()) throw ContentError("a puppet needs a Rig on its object or below it");
}

void Puppet::OnStarted() {
    if (!SkeletonComponent()) return;
    // The rig must not step itself as well, or time would pass twice.
    skeleton->selfStepping = false;
    skeleton->Step(paused ? 0 : Time::Delta());
    Listen(AnimationPhase(), [this] {
        if (IsActiveAndEnabled() && skeleton) Advance();
    });
}

void Puppet::Advance() {
    // `isVisible` is written only when the rig's visibility flips, so `OnBecameHidden` comes once
    // per disappearance.
    if (skeleton->IsVisible() != wasOnScreen) {
        isVisible = wasOnScreen = !wasOnScreen;
        if (!isVisible) OnBecameHidden();
    }
    // Time spent paused or hidden is not gathered, so the clip resumes where it stopped instead of
    // jumping ahead.
    if (paused || (!isVisible && !updateWhenInvisible)) return;
    deltaTime += Time::Delta();
    // At a target of 30 on a 60 Hz display, one frame gives 0.5 and waits, and two give 1.0 and
    // step by the whole 1/30 s, so clips keep their speed. A target of 0 never reaches 0.9, and
    // the rig stands still.
    if (deltaTime * static_cast<float>(targetFPS) >= 1 - FRAME_JITTER) skeleton->Step(std::exchange(deltaTime, 0));
}

Handle<Rig> Puppet::SkeletonComponent() const {
    if (!skeleton) skeleton = Owner().GetComponentInChildren<Rig>(Search::All);
    return skeleton;
}

// Needs a rig, since the handle is used here without a test.
const RigData& Puppet::SkeletonData() const {
    return SkeletonComponent()->Data();
}

SkinPtr Puppet::GetSkin() const {
    const SkinPtr worn = SkeletonComponent() ? skeleton->GetSkeleton().CurrentSkin() : nullptr;
    // This new skin is not worn yet; it shows only once passed to `SetSkin`.
    return worn ? worn : std::make_shared<Skin>("runtime");
}

void Puppet::SetSkin(SkinPtr skin) {
    if (!SkeletonComponent()) return;
    if (!skin || skin->Name().empty()) return Log::Info("Failed to apply skin for {}", LogName());
    skeleton->GetSkeleton().SetSkin(std::move(skin));
    // The slots return to their setup pose to take the new skin's attachments, and posing the
    // tracks then restores what the running clips set.
    skeleton->GetSkeleton().ResetSlotsToSetupPose();
    skeleton->GetTracks().Pose();
}

void Puppet::SetSkinName(std::string_view name) {
    if (SkeletonComponent()) SetSkin(SkeletonData().FindSkin(name));
}

float Puppet::TimeScale() const {
    return SkeletonComponent() ? skeleton->timeScale : 1;
}

void Puppet::SetTimeScale(float scale) {
    if (SkeletonComponent()) skeleton->timeScale = scale;
}

void Puppet::SetTargetFPS(int target) {
    targetFPS = std::clamp(target, 0, MAX_FPS);
    deltaTime = 0;
}

void Puppet::SetEmptyAnimation(TrackIndex track, float mixDuration) {
    if (SkeletonComponent()) skeleton->GetTracks().PlayEmpty(track.Number(), mixDuration);
}

float Puppet::ClipLength(std::string_view clip) const {
    return SkeletonComponent() ? skeleton->ClipLength(clip) : 0;
}

TrackEntry Puppet::SetClip(std::string_view clip, Playback playback, TrackIndex track) {
    if (clip.empty() || !SkeletonComponent()) return {};
    return skeleton->GetTracks().Play(track.Number(), clip, playback == Playback::Loop);
}

void Puppet::SetClipThen(std::string_view clip, TrackIndex track, AnimationCallback callback, TaskHandle& pending) {
    // Stopped first, so the callback of an earlier clip cannot fire during this one. If no clip
    // starts, the new callback is never called.
    pending.Stop();
    const TrackEntry entry = SetClip(clip, Playback::Once, track);
    if (entry && callback) pending = After(entry.Duration(), std::move(callback));
}

void Puppet::ClearClips(TrackIndex track) {
    if (SkeletonComponent()) skeleton->GetTracks().Clear(track.Number());
}

void Puppet::RequireClip(std::string_view clip) const {
    if (!SkeletonData().FindClip(clip))
        throw ContentError(fmt::format("the rig '{}' has no clip '{}'", SkeletonData().path, clip));
}

// `FaceEmpty` becomes `faceEmpty`, for example.
std::string ClipNameOfMember(std::string_view member) {
    return StringExtension::FirstLetterLowercase(member);
}

}  // namespace game::inline creatures
