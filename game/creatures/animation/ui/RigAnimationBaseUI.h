#pragma once

#include <optional>

#include "engine/content/Asset.h"
#include "game/creatures/animation/base/Puppet.h"
#include "game/creatures/animation/base/RigAnimationsController.h"

namespace game::inline creatures {

/// Steps a rig on a canvas, in view or not, until it is paused.
class SkeletonGraphicsCustom : public Puppet {
public:
    SkeletonGraphicsCustom() { updateWhenInvisible = true; }

    bool Pause() const { return paused; }
    /// The pose that it freezes in is brought up to date, so it shows clips that were set just before.
    void SetPause(bool pause);
    /// Starts over with empty tracks and the setup pose, in this skin of the rig.
    void SetSkeleton(Asset<RigData> data, std::string_view skinName);
    /// The same with the rig that it has.
    void Restart(std::string_view skinName);
};

/// Base of the puppets on a canvas. It has one pending end-of-clip callback, which only a newer callback replaces.
class RigAnimationBaseUI : public SkeletonGraphicsCustom {
public:
    RigAnimationsController& Controller() { return controller ? *controller : controller.emplace(SkeletonComponent()); }

    /// Does nothing if it has this rig already.
    void ChangeSkeletonData(Asset<RigData> data, std::string_view skinName);

    TrackEntry PlayAnimation(std::string_view clip, Playback playback, TrackIndex track = 0) {
        return SetClip(clip, playback, track);
    }

    void PlayAnimationCallback(std::string_view clip, AnimationCallback callback, TrackIndex track = 0) {
        SetClipThen(clip, track, std::move(callback), pendingCallback);
    }

    TrackEntry AddToPlaySequence(const RigAni& clip, Playback playback, float delay = 0) {
        return Controller().AddToPlaySequence(clip, playback, delay);
    }

private:
    std::optional<RigAnimationsController> controller;
    TaskHandle pendingCallback;
};

}  // namespace game::inline creatures
