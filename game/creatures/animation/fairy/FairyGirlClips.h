#pragma once

#include <map>
#include <optional>

#include "engine/content/Asset.h"
#include "game/creatures/animation/base/Weighted.h"
#include "game/creatures/animation/fairy/FairyGirlAnimName.h"
#include "game/creatures/animation/particles/CharacterParticlesController.h"

namespace engine::inline audio {
struct AudioClip;
}

namespace game::inline creatures {

/// `[null, weight]` is a chance of silence.
using WeightedAudioClip = Weighted<Asset<AudioClip>>;

/// What goes with one clip of the fairy's home.
struct FGAnimationData {
    int trackIndex = 0;
    std::vector<WeightedAudioClip> soundsToPlay;

    void Describe(Fields& fields);

    /// Drawn anew each time; empty for none.
    Asset<AudioClip> AnimSound() const;
};

/// What goes with one clip of the fairy.
struct FairyGirlAnimation : FGAnimationData {
    CharacterParticlesType particlesType = CharacterParticlesType::None;
    Direction direction = Direction::Neutral;

    void Describe(Fields& fields);
};

/// Clips to draw from, or to go through in turn. With nothing to give it logs an error.
class FairyGirlAnimationsBundle {
public:
    void Describe(Fields& fields) { fields.Required("animations", animations); }

    int TotalWeight() const;

    std::optional<FairyGirlAnimName> GetWeightedAnimation();
    std::optional<FairyGirlAnimName> GetNextAnimation();
    /// The one given last.
    std::optional<FairyGirlAnimName> GetPreviousAnimation() const;

private:
    std::vector<Weighted<FairyGirlAnimName>> animations;
    size_t animIndex = 0;
};

/// The clip records and bundles that every puppet of the fairy shares.
struct FairyGirlClips {
    static constexpr std::string_view PATH = "creatures/puppets/fairy-clips";

    /// Loaded at first use and kept for the run, so that a bundle goes on from where it was in an earlier scene.
    static FairyGirlClips& Get();

    /// A clip that is not listed plays on track 0, with nothing else.
    std::map<FairyGirlAnimName, FairyGirlAnimation> singleAnimations;
    std::map<FairyGirlAnimationBundleName, FairyGirlAnimationsBundle> bundledAnimations;

    void Describe(Fields& fields);
    /// Throws unless every bundle is there and can give a clip.
    void Check() const;
};

/// The fairy's share of one step of a script.
struct FairyAnim {
    std::vector<FairyGirlAnimName> animations;
    bool loopAnim = false;
    bool randomAnim = false;
    bool stopInteracting = false;

    void Describe(Fields& fields);

    /// The only clip, or with `randomAnim` any, or else the first that faces this way.
    std::optional<FairyGirlAnimName> TryGetAnimation(Direction direction) const;
    Playback Loop() const { return LoopIf(loopAnim); }
    bool Stop() const { return stopInteracting; }
};

}  // namespace game::inline creatures
