#pragma once

#include "game/creatures/animation/base/Puppet.h"

namespace game::inline creatures {

/// The puppet of a toy, a machine, a door or the fairy. It has one pending end-of-clip callback, which any later play
/// cancels. Most puppets need no more than
///
///     class PortalAnimations final : public RigAnimationBase<PortalAnimation> {};
template <NamedEnum T>
class RigAnimationBase : public PuppetOf<T> {
public:
    virtual TrackEntry PlayAnimation(T name, Playback playback, TrackIndex track = 0) {
        return PlayAnimationTrackEntry(this->ClipName(name), playback, track);
    }

    /// Plays the clip once, and calls back at its end.
    virtual void PlayAnimation(T name, TrackIndex track, AnimationCallback callback) {
        PlayAnimationCallback(this->ClipName(name), std::move(callback), track);
    }

    /// Forgets the track's clips and leaves the pose, and the loop memory, as they are.
    void ResetTrack(TrackIndex track) { this->ClearClips(track); }

protected:
    TrackEntry PlayAnimationTrackEntry(std::string_view clip, Playback playback, TrackIndex track) {
        pendingCallback.Stop();
        return this->SetClip(clip, playback, track);
    }

    void PlayAnimationCallback(std::string_view clip, AnimationCallback callback, TrackIndex track) {
        this->SetClipThen(clip, track, std::move(callback), pendingCallback);
    }

    /// The loop memory, for a subclass to ask before it plays: false if this very loop was the track's last request.
    bool TryHandleLoopAnimation(Playback playback, T name, TrackIndex track) {
        const auto last = currentLoopAnims.extract(track);
        if (playback == Playback::Once) return true;
        currentLoopAnims[track] = name;
        return !last || last.mapped() != name;
    }

private:
    TaskHandle pendingCallback;
    std::map<TrackIndex, T> currentLoopAnims;
};

/// The same with a pending callback for each track, which only a newer callback on that track replaces.
template <NamedEnum T>
class RigAnimationBaseWithMultipleCallbacks : public PuppetOf<T> {
public:
    virtual TrackEntry PlayAnimation(T name, Playback playback, TrackIndex track = 0) {
        return this->SetClip(this->ClipName(name), playback, track);
    }

    virtual void PlayAnimation(T name, TrackIndex track, AnimationCallback callback) {
        PlayAnimationCallback(this->ClipName(name), std::move(callback), track);
    }

protected:
    void PlayAnimationCallback(std::string_view clip, AnimationCallback callback, TrackIndex track) {
        this->SetClipThen(clip, track, std::move(callback), pendingCallbacks[track]);
    }

private:
    std::map<TrackIndex, TaskHandle> pendingCallbacks;
};

}  // namespace game::inline creatures
