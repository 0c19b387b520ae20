#pragma once

#include <map>

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/base/UnicornAnimationBase.h"
#include "game/creatures/animation/base/WeightedAnimations.h"

namespace game::inline creatures {

/// `EggClick` has a clip for the bounce of a ready egg and then one for each tap, `EggCracks` one for each tap.
BOOST_DEFINE_ENUM_CLASS(BabyAnimation, EggIdle, EggClick, EggHatch, BabyEat, BabyEatEnd, BabyIdle, BabySleep,
                        BabySleepEnd, EggHint, EggCracks, BabyHungry, BabyHappy)

/// The puppet of an egg and of the newborn inside it, with a weighted set of clips for each request.
class NewbornUnicornAnimations final : public UnicornAnimationBase<BabyAnimation> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    RigAni GetAnimation(BabyAnimation name, int index = RANDOM_CLIP) const override {
        return anims.at(name).Get(index);
    }
    int Count(BabyAnimation name) const;
    /// A kind that the rig has no skin for is logged, and looks like another of its body.
    void SetKind(UnicornTypes kind);
    /// Throws a `ContentError` unless the rig has the skin of every kind of the body, and the one that stands in.
    void RequireSkinsOf(UnicornCategory body) const;
    /// Starts the kind's own loop, if it has one.
    void TryPlayCustomAnimation(UnicornTypes kind);

private:
    bool Uses(BabyAnimation) const override { return false; }

    std::map<BabyAnimation, WeightedAnimations> anims;
    std::map<UnicornTypes, std::string> customAnims;
};

}  // namespace game::inline creatures
