#pragma once

#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/creatures/animation/fairy/FairyGirlClips.h"

namespace game::inline creatures {

/// The fairy's puppet. A clip brings its own sound and particles, and plays on the track of its record in
/// `FairyGirlClips` whatever track the caller names.
class FairyGirlAnimationsData final : public RigAnimationBase<FairyGirlAnimName> {
public:
    using RigAnimationBase::SetEmptyAnimation;

    void Describe(Fields& fields) override;

    /// Asking for the loop that is already running changes nothing, and gives an entry that tests false.
    TrackEntry PlayAnimation(FairyGirlAnimName name, Playback playback, TrackIndex track = 0) override;
    void PlayAnimation(FairyGirlAnimName name, TrackIndex track, AnimationCallback callback) override;
    void PlayAnimationWithMix(FairyGirlAnimName name, Playback playback, float mixDuration);

    void PlayRandomInBundle(FairyGirlAnimationBundleName bundle, Playback playback);
    void PlayRandomInBundle(FairyGirlAnimationBundleName bundle, AnimationCallback callback);
    /// With a callback the clip plays once.
    void PlayNextInBundle(FairyGirlAnimationBundleName bundle, Playback playback, AnimationCallback callback = {});
    /// Starts it over on track 0, without sound or particles.
    void RepeatLastAnimationInBundle(FairyGirlAnimationBundleName bundle, Playback playback);

    /// Plays each clip once, then calls back. Any other play breaks it off.
    void PlaySequence(std::vector<FairyGirlAnimName> names, AnimationCallback callback);
    /// Blends out the track that this clip plays on.
    void SetEmptyAnimation(FairyGirlAnimName name, float mixDuration);

    /// Null, with an error in the log, for a value that is no member.
    static const FairyGirlAnimation* GetAnimationData(FairyGirlAnimName name);
    void PlayAnimationSound(const Asset<AudioClip>& sound) const;

private:
    void PlayEffects(const FairyGirlAnimation& record, Playback playback) const;

    bool isSoundSpatial = true;
    Handle<CharacterParticlesController> particlesController;
    /// Tells the running sequence from those before it.
    int sequenceNumber = 0;
};

}  // namespace game::inline creatures
