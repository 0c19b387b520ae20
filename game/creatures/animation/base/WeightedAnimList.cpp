/*
 * Draws clip references by weight, or evenly by rounding for a toy, and builds such lists from
 * content through the controller in `actions`.
 */
#include "game/creatures/animation/base/WeightedAnimList.h"

#include <cmath>

namespace game::inline creatures {

void WeightedAsset::Describe(Fields& fields) {
    fields.Required("asset", asset);
    fields.Optional("weight", weight);
    fields.Optional("playInToy", playInToy);
}

RigAni WeightedAnimList::RandomAnim(bool isInToy) const {
    if (isInToy) return RandomInToyOnlyAnim();
    return anims.empty() ? RigAni() : anims[DrawWeighted(anims, LoneEntry::Drawn)].animation;
}

RigAni WeightedAnimList::RandomInToyOnlyAnim() const {
    std::vector<WeightedAnim> fit = anims;
    std::erase_if(fit, [](const WeightedAnim& entry) { return !entry.playInToy; });
    if (fit.empty()) return {};
    // Rounding a float in [0, size - 1] narrows the end slots: with 3 clips the range is 0 to 2,
    // and index 1 takes 0.5 to 1.5, half of it, while 0 and 2 get a quarter each.
    return fit[std::lrint(Random::Range(0.f, static_cast<float>(fit.size() - 1)))].animation;
}

RigAni WeightedAnimList::SpecificAnim(int index) const {
    return index >= 0 && index < Count() ? anims[index].animation : RigAni();
}

WeightedAnimList WeightedAnimList::Chain(const WeightedAnimList& other) const {
    WeightedAnimList chained = other;
    // Own indices shift by the other's count: behind 3 clips, own index 0 becomes 3.
    chained.anims.insert(chained.anims.end(), anims.begin(), anims.end());
    return chained;
}

WeightedAnimList AnimationListBase::AddRefs(const std::vector<WeightedAsset>& refs, TrackIndex track) {
    WeightedAnimList list;
    // `value()` throws if `actions` is not made yet, so Init must fill it before it builds a list.
    for (const WeightedAsset& ref : refs) list.Add(actions.value().AddRef(ref.asset, track), ref.weight, ref.playInToy);
    return list;
}

}  // namespace game::inline creatures
