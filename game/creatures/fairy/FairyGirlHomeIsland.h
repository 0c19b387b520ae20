#pragma once

#include <map>
#include <vector>

#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/creatures/animation/fairy/FairyGirlClips.h"
#include "game/creatures/fairy/FairyGirlHome.h"

namespace engine::inline render {
class ParticleSystem;
}

namespace game::inline creatures {

/// The island's puppet. A clip plays on the track of its record, whatever track the caller names.
class FairyGirlHomeAnimations final : public RigAnimationBase<FairyGirlHomeAnimation> {
public:
    void Describe(Fields& fields) override;

    TrackEntry PlayAnimation(FairyGirlHomeAnimation name, Playback playback, TrackIndex track = 0) override;
    void PlayAnimation(FairyGirlHomeAnimation name, TrackIndex track, AnimationCallback callback) override;

private:
    /// Sounds the clip's sound and gives its record; null if it has none, or is the loop that already runs.
    const FGAnimationData* Begin(FairyGirlHomeAnimation name, Playback playback);

    std::map<FairyGirlHomeAnimation, FGAnimationData> singleAnimations;
};

/// An effect that comes and goes.
struct FairyHomeParticles {
    void Describe(Fields& fields);

    void Advance(float seconds);
    /// Begins a pause.
    void Stop();

    Handle<ParticleSystem> particles;
    Vec2 cooldownMinMax{0};
    Vec2 durationMinMax{0};

    bool isPlaying = false;
    float timeLeft = 0;
};

/// The floating home of the main room, which shows a rainbow and sparkles while the fairy sits on it.
class FairyGirlHomeIsland final : public FairyGirlHome {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;

    void SetFairyEquipped() override;
    void RemoveFairy() override;

private:
    void ShowRainbow();

    Handle<FairyGirlHomeAnimations> animations;
    std::vector<FairyHomeParticles> particles;
    float timeToRainbow = 0;
};

}  // namespace game::inline creatures
