#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/creatures/animation/base/RigAnimationsController.h"
#include "game/creatures/animation/base/Weighted.h"

namespace game::inline creatures {

/// What content says of one entry of a `WeightedAnimList`.
struct WeightedAsset {
    std::string asset;
    int weight = DEFAULT_WEIGHT;
    bool playInToy = true;

    void Describe(Fields& fields);
};

struct WeightedAnim {
    RigAni animation;
    int weight = DEFAULT_WEIGHT;
    bool playInToy = true;
};

/// Clip references to draw from, some of which may be unfit for a toy. Where there is nothing to give, the answer is
/// no clip.
struct WeightedAnimList {
    std::vector<WeightedAnim> anims;

    int Count() const { return static_cast<int>(anims.size()); }
    void Add(RigAni anim, int weight, bool playInToy = true) { anims.push_back({std::move(anim), weight, playInToy}); }

    RigAni RandomAnim(bool isInToy = false) const;
    /// Ignores the weights. The first and the last of the fit clips come up half as often as the others.
    RigAni RandomInToyOnlyAnim() const;
    RigAni SpecificAnim(int index) const;
    RigAni Anim(int index) const { return index == RANDOM_CLIP ? RandomAnim() : SpecificAnim(index); }
    /// The other's clips, then these.
    WeightedAnimList Chain(const WeightedAnimList& other) const;
};

/// Base of a component that only holds clip lists, for its owner to play on a rig that steps itself.
class AnimationListBase : public Component {
public:
    /// Makes `actions` and builds the lists.
    virtual RigAnimationsController& Init() = 0;

    RigTrack& TrackMovement() { return actions.value().GetTrackByIndex(AnimationTrack::Body); }
    RigTrack& TrackEmotion() { return actions.value().GetTrackByIndex(AnimationTrack::Face); }

protected:
    WeightedAnimList AddRefs(const std::vector<WeightedAsset>& refs, TrackIndex track);

    std::optional<RigAnimationsController> actions;
};

}  // namespace game::inline creatures
