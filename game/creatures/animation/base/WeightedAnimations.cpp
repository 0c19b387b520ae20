/*
 * Picks a clip name by weight or by index and pairs it with the set's track.
 */
#include "game/creatures/animation/base/WeightedAnimations.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game::inline creatures {

void WeightedAnimations::Describe(Fields& fields) {
    fields.Optional("track", trackIndex);
    fields.Required("anims", anims);
}

RigAni WeightedAnimations::GetRandom() const {
    // DrawWeighted must not get an empty list, so an empty set passes 0 and leaves the error to
    // GetSpecific.
    return GetSpecific(anims.empty() ? 0 : static_cast<int>(DrawWeighted(anims)));
}

RigAni WeightedAnimations::GetSpecific(int index) const {
    if (anims.empty()) {
        Log::Error("Animation array is empty. Returning empty string.");
        return {"", trackIndex};
    }
    // With 3 clips, 7 gives the last and -1 the first. The empty case has to return earlier, as
    // the upper bound would be -1, below the lower.
    return {anims[std::clamp(index, 0, Count() - 1)].value, trackIndex};
}

WeightedAnimations WeightedAnimations::Chain(const WeightedAnimations& other) const {
    WeightedAnimations chained{trackIndex, other.anims};
    chained.anims.insert(chained.anims.end(), anims.begin(), anims.end());
    return chained;
}

}  // namespace game::inline creatures
