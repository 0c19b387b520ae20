#pragma once

#include "game/creatures/animation/base/UnicornAnimationBase.h"
#include "game/creatures/animation/base/WeightedAnimations.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(ToyAnimation, Idle, Active, IdleEnd, ActiveEnd)

/// The puppet of a toy, with a set of clips for resting and one for playing. Unless content lists them, each set is the
/// one clip `idle` or `active`.
class ToyAnimations : public UnicornAnimationBase<ToyAnimation> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    RigAni GetAnimation(ToyAnimation name, int index = RANDOM_CLIP) const override { return Set(name).Get(index); }

    /// Plays one of the set once, after the current clip.
    TrackEntry Queue(ToyAnimation name, Playback playback = Playback::Once) {
        return AddToPlaySequence(GetAnimation(name), playback);
    }

protected:
    virtual const WeightedAnimations& Set(ToyAnimation name) const;
    bool Uses(ToyAnimation) const override { return false; }

private:
    WeightedAnimations idleAnims{.anims = {{"idle"}}};
    WeightedAnimations activeAnims{.anims = {{"active"}}};
};

/// A toy's puppet that also has clips for starting up (`idleEnd`) and for winding down (`activeEnd`).
class JumpRopeAnimations final : public ToyAnimations {
public:
    void Describe(Fields& fields) override;

private:
    const WeightedAnimations& Set(ToyAnimation name) const override;

    WeightedAnimations idleEndAnims{.anims = {{"idleEnd"}}};
    WeightedAnimations activeEndAnims{.anims = {{"activeEnd"}}};
};

}  // namespace game::inline room
