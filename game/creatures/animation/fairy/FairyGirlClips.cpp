/*
 * Holds the fairy's clip records and chooses which clip and sound to play. Content is loaded once
 * into one shared copy, and puppets reach it through Get. A bundle keeps an index into its list: a
 * weighted draw sets it, a step in turn advances it, and both return through GetPreviousAnimation.
 * A script step picks from its own list instead, looking up the shared records for facing.
 */
#include "game/creatures/animation/fairy/FairyGirlClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace game::inline creatures {
namespace {

// Returns nullopt_t, which converts to an optional of whatever type, so a caller can log and give
// up in one statement.
std::nullopt_t MissingReferences() {
    Log::Error("Missing References");
    return std::nullopt;
}

struct State {
    // A copy held by value: the bundles' indices advance here.
    FairyGirlClips clips = *Asset<FairyGirlClips>::Load(FairyGirlClips::PATH);
};

}  // namespace

void FGAnimationData::Describe(Fields& fields) {
    fields.Optional("trackIndex", trackIndex);
    fields.Optional("soundsToPlay", soundsToPlay);
}

Asset<AudioClip> FGAnimationData::AnimSound() const {
    return TotalWeight(soundsToPlay) > 0 ? soundsToPlay[DrawWeighted(soundsToPlay)].value : Asset<AudioClip>();
}

void FairyGirlAnimation::Describe(Fields& fields) {
    FGAnimationData::Describe(fields);
    fields.Optional("particlesType", particlesType);
    fields.Optional("direction", direction);
}

int FairyGirlAnimationsBundle::TotalWeight() const {
    // Qualified because the member of the same name hides the free function.
    return creatures::TotalWeight(animations);
}

std::optional<FairyGirlAnimName> FairyGirlAnimationsBundle::GetWeightedAnimation() {
    if (TotalWeight() <= 0) return MissingReferences();
    animIndex = DrawWeighted(animations, LoneEntry::Drawn);
    return GetPreviousAnimation();
}

std::optional<FairyGirlAnimName> FairyGirlAnimationsBundle::GetNextAnimation() {
    // From index 0 the next clip is the second; with three entries the indices run 1, 2, 0. An
    // empty list wraps to 0 and is caught in GetPreviousAnimation.
    if (++animIndex >= animations.size()) animIndex = 0;
    return GetPreviousAnimation();
}

std::optional<FairyGirlAnimName> FairyGirlAnimationsBundle::GetPreviousAnimation() const {
    if (animations.empty()) return MissingReferences();
    return animations[animIndex].value;
}

FairyGirlClips& FairyGirlClips::Get() {
    return Global<State>().clips;
}

void FairyGirlClips::Describe(Fields& fields) {
    fields.Optional("singleAnimations", singleAnimations);
    fields.Optional("bundledAnimations", bundledAnimations);
}

void FairyGirlClips::Check() const {
    for (const auto& bundle : ENUM_MEMBERS<FairyGirlAnimationBundleName>) {
        const auto found = bundledAnimations.find(bundle.value);
        if (found == bundledAnimations.end())
            throw ContentError(fmt::format("{}: the bundle {} is missing", PATH, bundle.name));
        // GetWeightedAnimation gives nothing at a total of 0 or less, so such a bundle is refused
        // here.
        if (found->second.TotalWeight() <= 0)
            throw ContentError(fmt::format("{}: the bundle {} weighs nothing", PATH, bundle.name));
    }
}

void FairyAnim::Describe(Fields& fields) {
    fields.Optional("animations", animations);
    fields.Optional("loopAnim", loopAnim);
    fields.Optional("randomAnim", randomAnim);
    fields.Optional("stopInteracting", stopInteracting);
}

std::optional<FairyGirlAnimName> FairyAnim::TryGetAnimation(Direction direction) const {
    if (animations.empty()) return std::nullopt;
    // A lone clip is returned whatever way it faces.
    if (animations.size() == 1) return animations.front();
    if (randomAnim) return Random::Pick(animations);
    for (const FairyGirlAnimName name : animations) {
        // Looking up an unlisted clip adds a default record, whose direction is Neutral, so it
        // matches only a Neutral request.
        if (FairyGirlClips::Get().singleAnimations[name].direction == direction) return name;
    }
    return std::nullopt;
}

}  // namespace game::inline creatures
