/*
 * Keeps a RigTrack for each track index in use and plays, queues and clears clips through the
 * rig's own tracks. A track is registered at its first use, which also queues an empty clip on it.
 * The entry last set on a track is the one that its pause and time scale act on, so a clip that is
 * only queued is out of their reach.
 */
#include "game/creatures/animation/base/RigAnimationsController.h"

#include "engine/core/Time.h"
#include "engine/rig/Rig.h"

namespace game::inline creatures {

void RigTrack::SetAnimation(TrackEntry entry) {
    track = std::move(entry);
    // Setting the scale again also ends a pause, since Pause puts 0 on the entry and leaves
    // timeScale alone.
    Continue();
}

void RigTrack::SetTimeScale(float scale) {
    timeScale = scale;
    Continue();
}

RigTrack& RigAnimationsController::GetTrackByIndex(TrackIndex index) {
    const auto [found, isNew] = tracks.try_emplace(index, index);
    if (isNew) QueueEmpty(found->second);
    return found->second;
}

TrackEntry RigAnimationsController::PlayAnimation(const RigAni& clip, Playback playback, Direction direction) {
    Turn(direction);
    if (!rig || !clip) return {};
    // Registered before Play, because a new track queues an empty clip: done afterwards, that
    // would line up behind this clip and become the track's entry.
    RigTrack& track = GetTrackByIndex(clip.index);
    TrackEntry entry = rig->GetTracks().Play(clip.index.Number(), clip.refAniName, playback == Playback::Loop);
    if (entry) track.SetAnimation(entry);
    return entry;
}

TrackEntry RigAnimationsController::PlayAnimation(std::string clip, TrackIndex track, Playback playback,
                                                  float endTime) {
    TrackEntry entry = PlayAnimation({std::move(clip), track}, playback);
    if (endTime > 0) entry.SetEndTime(endTime);
    return entry;
}

TrackEntry RigAnimationsController::AddToPlaySequence(const RigAni& clip, Playback playback, float delay) {
    if (!rig || !clip) return {};
    GetTrackByIndex(clip.index);
    return rig->GetTracks().Queue(clip.index.Number(), clip.refAniName, playback == Playback::Loop, delay);
}

void RigAnimationsController::Turn(Direction direction) {
    if (rig && direction != Direction::Neutral) rig->GetSkeleton().SetScaleX(direction == Direction::Right ? -1 : 1);
}

void RigAnimationsController::ClearTrack(RigTrack& track) {
    if (!rig) return;
    rig->GetTracks().Clear(track.Index().Number());
    QueueEmpty(track);
}

void RigAnimationsController::ResetTrack(RigTrack& track) {
    if (!rig) return;
    // Cleared before the step, so that the old clip has no part in it.
    rig->GetTracks().Clear(track.Index().Number());
    rig->GetSkeleton().ResetToSetupPose();
    rig->Step(Time::Delta());
    QueueEmpty(track);
}

void RigAnimationsController::StopAnimation() {
    if (rig) rig->GetTracks().PlayEmptyOnAll(0);
}

RigAni RigAnimationsController::AddRef(std::string clip, TrackIndex track) {
    // An explicit track moves the count too: after a reference on track 4, one without a track
    // takes 5.
    nextTrack = track.Number() + 1;
    return {std::move(clip), track};
}

void RigAnimationsController::QueueEmpty(RigTrack& track) {
    if (rig) track.SetAnimation(rig->GetTracks().QueueEmpty(track.Index().Number(), 0));
}

}  // namespace game::inline creatures
