#pragma once

#include <optional>

#include "game/creatures/animation/base/Puppet.h"
#include "game/creatures/animation/base/RigAnimationsController.h"

namespace game::inline creatures {

/// The puppet of a creature, or of anything else that faces left or right and gives its tracks time scales. It has one
/// pending end-of-clip callback, which only a newer callback replaces.
template <NamedEnum T>
class UnicornAnimationBase : public PuppetOf<T> {
public:
    /// For the owner to call when it sets the puppet up, which may be before the puppet starts.
    virtual void Init() { GetTrackByIndex(AnimationTrack::Body); }

    /// The clip for `name`; `index` chooses where there are several. By default the member's own, on the body track.
    virtual RigAni GetAnimation(T name, int /*index*/ = RANDOM_CLIP) const {
        return {this->ClipName(name), AnimationTrack::Body};
    }

    virtual TrackEntry PlayAnimation(T name, Playback playback, Direction direction = Direction::Neutral) {
        return Controller().PlayAnimation(GetAnimation(name), playback, direction);
    }

    TrackEntry PlayAnimation(const RigAni& clip, Playback playback, Direction direction = Direction::Neutral) {
        return Controller().PlayAnimation(clip, playback, direction);
    }

    TrackEntry AddToPlaySequence(const RigAni& clip, Playback playback, float delay = 0) {
        return Controller().AddToPlaySequence(clip, playback, delay);
    }

    RigTrack& GetTrackByIndex(TrackIndex track) { return Controller().GetTrackByIndex(track); }
    RigTrack& TrackMovement() { return GetTrackByIndex(AnimationTrack::Body); }
    void ClearTrack(RigTrack& track) { Controller().ClearTrack(track); }
    void ResetTrack(RigTrack& track) { Controller().ResetTrack(track); }
    void RemoveAnimation(const RigAni& clip) { Controller().RemoveAnimation(clip); }

    /// The one entry that is kept for a caller who polls for its end.
    const TrackEntry& TrackableEntry() { return Controller().trackableEntry; }
    void SetTrackableEntry(TrackEntry entry) { Controller().trackableEntry = std::move(entry); }

    RigAnimationsController& Controller() {
        return animController ? *animController : animController.emplace(this->SkeletonComponent());
    }

protected:
    void PlayAnimationCallback(std::string_view clip, AnimationCallback callback, TrackIndex track) {
        this->SetClipThen(clip, track, std::move(callback), pendingCallback);
    }

private:
    std::optional<RigAnimationsController> animController;
    TaskHandle pendingCallback;
};

}  // namespace game::inline creatures
