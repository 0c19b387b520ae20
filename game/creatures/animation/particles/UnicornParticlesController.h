#pragma once

#include <map>

#include "engine/content/Template.h"
#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"

namespace game::inline creatures {

class UnicornParticleSystem;

/// One effect of a kind, and the motions that run it. Any other motion stops it.
struct UnicornAnimationParticles {
    Template psTemplate;
    /// The controller's object unless given.
    Handle<Object> particlesParent;
    Vec3 particlesPos{0};
    /// Empty means every request.
    std::vector<Animations> anims;
    /// Empty means every clip.
    std::vector<VivletAnimation> vivletAnims;
    /// These leave it as it is.
    std::vector<VivletAnimation> transitionalAnims;

    Handle<UnicornParticleSystem> particles;

    void Describe(Fields& fields);
    void TryPlay(Animations request, Playback playback, Direction direction) const;
    void TryPlay(VivletAnimation clip, Playback playback, Direction direction) const;
};

/// Runs the effects of a creature's kind by what its body track plays.
class UnicornParticlesController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the kind's effects, in place of those of an earlier kind.
    void Init(UnicornTypes kind);

    template <OneOf<Animations, VivletAnimation> Motion>
    void PlayParticles(Motion motion, Playback playback, Direction direction, TrackIndex track) const {
        if (track != AnimationTrack::Body) return;
        for (const UnicornAnimationParticles& effect : selectedParticles) effect.TryPlay(motion, playback, direction);
    }

private:
    std::map<UnicornTypes, std::vector<UnicornAnimationParticles>> particles;
    /// Objects that only carry effects, and go if the kind puts none on them.
    std::vector<Handle<Object>> gosToRemove;

    std::vector<UnicornAnimationParticles> selectedParticles;
};

}  // namespace game::inline creatures
