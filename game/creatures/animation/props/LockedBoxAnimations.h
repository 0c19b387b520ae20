#pragma once

#include "game/creatures/animation/base/UnicornAnimationBase.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(BoxAnimation, Idle, Unchained, Unlock, Lock1Idle, Lock1Empty, Lock1Unlock, Lock2Idle,
                        Lock2Empty, Lock2Unlock, Lock3Idle, Lock3Empty, Lock3Unlock)

/// The clips of one track of a box.
struct BoxAnimationList {
    BoxTrack track = BoxTrack::Main;
    BoxAnimation idleAnim = BoxAnimation::Idle;
    BoxAnimation unchainedAnim = BoxAnimation::Unchained;
    BoxAnimation unlockAnim = BoxAnimation::Unlock;

    void Describe(Fields& fields);
};

/// The puppet of a chained gift box with one lock. Asking for the clip of a lock that it lacks is an error.
class LockedBoxAnimations : public UnicornAnimationBase<BoxAnimation> {
public:
    using UnicornAnimationBase::AddToPlaySequence;
    using UnicornAnimationBase::PlayAnimation;

    std::string ClipName(BoxAnimation name) const override;

    /// Runs even if the box has not been on screen yet. An `endTime` above 0 cuts the clip there.
    TrackEntry PlayAnimation(BoxAnimation name, TrackIndex track, Playback playback, float endTime = 0);
    TrackEntry AddToPlaySequence(BoxAnimation name, TrackIndex track, Playback playback);

protected:
    bool Uses(BoxAnimation name) const override { return name <= BoxAnimation::Lock1Unlock; }
};

class DoubleLockedBoxAnimations : public LockedBoxAnimations {
protected:
    bool Uses(BoxAnimation name) const override { return name <= BoxAnimation::Lock2Unlock; }
};

class TripleLockedBoxAnimations final : public DoubleLockedBoxAnimations {
protected:
    bool Uses(BoxAnimation name) const override { return name <= BoxAnimation::Lock3Unlock; }
};

}  // namespace game::inline creatures
