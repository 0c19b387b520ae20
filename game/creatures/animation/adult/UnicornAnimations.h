#pragma once

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/animation/base/UnicornAnimationBase.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline creatures {

class UnicornParticlesController;

/// The puppet of an adult creature. Its clips come from `CreatureClips`.
class UnicornAnimations : public UnicornAnimationBase<VivletAnimation> {
public:
    using UnicornAnimationBase::PlayAnimation;
    using UnicornAnimationBase::ResetTrack;

    void Describe(Fields& fields) override;
    void Init() override;
    void InitParticles(UnicornTypes kind);

    /// A member that this puppet has no clip for is logged, and gives an idle.
    RigAni GetAnimation(VivletAnimation name, int index = RANDOM_CLIP) const override;
    std::string ClipName(VivletAnimation name) const override { return GetAnimation(name).refAniName; }

    /// Chooses a clip, and plays it on its own track at its own speed, whatever the track's time scale.
    virtual TrackEntry PlayAnimation(Animations request, Playback playback, Direction direction = Direction::Neutral,
                                     RequestOptions options = {});
    /// On the clip's own track, at that track's time scale.
    TrackEntry PlayAnimation(VivletAnimation name, Playback playback,
                             Direction direction = Direction::Neutral) override;
    /// On the given track, without its time scale.
    TrackEntry PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track);
    void PlayAnimation(VivletAnimation name, TrackIndex track, AnimationCallback callback);
    /// The same two for a clip of the rig, without particles.
    TrackEntry PlayAnimationFromString(std::string_view clip, Playback playback, TrackIndex track);
    void PlayAnimationFromString(std::string_view clip, TrackIndex track, AnimationCallback callback);

    void TryPlayCustomAnimation(UnicornTypes kind);
    void TryPlayClothesAnimation(UnicornDressUpItem item);
    void TryPlayHairstyleAnimation(Hairstyle hairstyle);
    void ResetClothesAnimation(DressUpCategoryType category);
    /// Leaves a hairstyle's loop running.
    void ResetAllClothesAnimations();

    /// Does nothing before `Init`. The hair colour, hair shake and custom tracks are never reset.
    void ResetTrack(AnimationTrack track);
    /// Body, face and wings.
    void ResetAllMainTracks();

    RigTrack& TrackEmotion() { return GetTrackByIndex(AnimationTrack::Face); }
    RigTrack& TrackEat() { return GetTrackByIndex(AnimationTrack::Eat); }

    /// After every `ResetTrack`, which may have wiped the slots' colours.
    Event<> OnResetTrack;

protected:
    virtual bool HasWings() const { return false; }
    bool Uses(VivletAnimation) const override { return false; }

private:
    bool Owns(AnimationTrack track) const;

    Handle<UnicornParticlesController> particlesController;
    bool initialized = false;
};

/// The puppet of a winged creature: every behaviour request also sets its wings going.
class PegasiAnimations final : public UnicornAnimations {
public:
    using UnicornAnimations::PlayAnimation;

    TrackEntry PlayAnimation(Animations request, Playback playback, Direction direction = Direction::Neutral,
                             RequestOptions options = {}) override;

protected:
    bool HasWings() const override { return true; }
};

struct UnicornAnimationsByCategory {
    UnicornCategory unicornCategory = UnicornCategory::Small;
    Handle<UnicornAnimations> animations;

    void Describe(Fields& fields);
};

}  // namespace game::inline creatures
