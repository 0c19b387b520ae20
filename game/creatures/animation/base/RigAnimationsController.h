#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "engine/rig/TrackEntry.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace engine::inline rig {
class Rig;
}

namespace game::inline creatures {

/// A track with a time scale of its own, which every clip set on it takes.
class RigTrack {
public:
    explicit RigTrack(TrackIndex index) : index(index) {}

    TrackIndex Index() const { return index; }
    /// What was last set on it. Queued clips do not count.
    const TrackEntry& Entry() const { return track; }

    void SetAnimation(TrackEntry entry);
    void SetTimeScale(float scale);
    void Pause() const { track.SetTimeScale(0); }
    void Continue() const { track.SetTimeScale(timeScale); }

private:
    TrackEntry track;
    TrackIndex index;
    float timeScale = 1;
};

/// Plays clip references on one rig, in the world or on a canvas, and turns it. Without a rig it does nothing.
class RigAnimationsController {
public:
    explicit RigAnimationsController(Handle<Rig> rig) : rig(rig) {}

    /// Registers the track at its first use. The reference lasts as long as the controller.
    RigTrack& GetTrackByIndex(TrackIndex index);

    /// Replaces what the clip's track plays, and drops its queue.
    TrackEntry PlayAnimation(const RigAni& clip, Playback playback, Direction direction = Direction::Neutral);
    /// An `endTime` above 0 cuts the clip there.
    TrackEntry PlayAnimation(std::string clip, TrackIndex track, Playback playback, float endTime = 0);
    /// Plays after the clips on its track, without the track's time scale.
    TrackEntry AddToPlaySequence(const RigAni& clip, Playback playback, float delay = 0);

    /// The art faces left; `Right` mirrors it.
    void Turn(Direction direction);

    /// Leaves the pose as it is.
    void ClearTrack(RigTrack& track);
    /// Also puts the whole rig, slot colours included, back in its setup pose and steps it by a frame.
    void ResetTrack(RigTrack& track);
    void RemoveAnimation(const RigAni& clip) { ResetTrack(GetTrackByIndex(clip.index)); }
    /// Empties every track at once.
    void StopAnimation();

    /// Without a track, the reference takes the one after that of the last reference.
    RigAni AddRef(std::string clip) { return AddRef(std::move(clip), nextTrack); }
    RigAni AddRef(std::string clip, TrackIndex track);

    /// Kept for whoever polls for a clip's end.
    TrackEntry trackableEntry;

private:
    void QueueEmpty(RigTrack& track);

    Handle<Rig> rig;
    std::map<TrackIndex, RigTrack> tracks;
    TrackIndex nextTrack;
};

}  // namespace game::inline creatures
