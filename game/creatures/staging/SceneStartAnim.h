#pragma once

#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"

namespace engine::inline render {
class ParticleSystem;
}

namespace game::inline creatures {

class CurveAnimation;

/// Brings a character into an activity: it jumps in, lands with a puff, and walks to its spot, growing as it comes.
class SceneStartAnimBase : public Component {
public:
    void Describe(Fields& fields) override;

    void StartAnimations(AnimationCallback onCompleted = {});

protected:
    virtual void JumpAnimation() = 0;
    virtual void StartWalkAnimation() = 0;
    virtual void WalkAnimationOver() = 0;

private:
    void Walk(AnimationCallback onCompleted);

    Handle<Object> target;
    Vec3 startPosition{0};
    Vec3 startScale{1};
    Vec3 targetScale{1};
    Handle<Object> jumpTarget;
    Handle<Object> walkTarget;
    Handle<CurveAnimation> curveAnimation;
    Handle<ParticleSystem> groundedEffect;
};

/// The entrance of one sort of puppet, with a clip for each of its three stages.
template <class PuppetType, class Clip>
class SceneStartAnim : public SceneStartAnimBase {
public:
    void Describe(Fields& fields) override {
        SceneStartAnimBase::Describe(fields);
        fields.Required("animations", animations);
        fields.Required("inTheAirAnimation", inTheAirAnimation);
        fields.Required("walkAnimation", walkAnimation);
        fields.Required("idleAnimation", idleAnimation);
    }

private:
    void JumpAnimation() override { Play(inTheAirAnimation, Playback::Once); }
    void StartWalkAnimation() override { Play(walkAnimation, Playback::Loop); }
    void WalkAnimationOver() override { Play(idleAnimation, Playback::Loop); }
    void Play(Clip clip, Playback playback) { animations->PlayAnimation(clip, playback, AnimationTrack::Body); }

    Handle<PuppetType> animations;
    Clip inTheAirAnimation{}, walkAnimation{}, idleAnimation{};
};

class SceneStartUnicornAnim final : public SceneStartAnim<UnicornAnimations, VivletAnimation> {};
class SceneStartAnimFairyGirl final : public SceneStartAnim<FairyGirlAnimationsData, FairyGirlAnimName> {};

}  // namespace game::inline creatures
