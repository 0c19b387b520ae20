#pragma once

#include "game/creatures/animation/AnimationTypes.h"
#include "game/creatures/animation/base/Weighted.h"

namespace game::inline creatures {

using WeightedAni = Weighted<std::string>;

/// A set of clips for one track. An empty set logs an error when asked, and gives no clip.
struct WeightedAnimations {
    AnimationTrack trackIndex = AnimationTrack::Body;
    std::vector<WeightedAni> anims;

    void Describe(Fields& fields);

    int Count() const { return static_cast<int>(anims.size()); }
    RigAni GetRandom() const;
    /// The index is clamped into the set.
    RigAni GetSpecific(int index) const;
    RigAni Get(int index) const { return index == RANDOM_CLIP ? GetRandom() : GetSpecific(index); }
    /// A set on this one's track, with the other's clips first.
    WeightedAnimations Chain(const WeightedAnimations& other) const;
};

}  // namespace game::inline creatures
