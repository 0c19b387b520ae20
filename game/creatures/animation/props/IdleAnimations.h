#pragma once

#include <vector>

#include "game/creatures/animation/base/RigAnimationBase.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(IdleAnimation, Idle1, Idle2, Idle3)

/// Loops one of its clips, and moves on to the next whenever it leaves the screen.
class IdleAnimations final : public RigAnimationBase<IdleAnimation> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

    std::string ClipName(IdleAnimation name) const override;

private:
    void OnBecameHidden() override;

    std::vector<std::string> idles;
    size_t index = 0;
};

}  // namespace game::inline creatures
