#pragma once

#include <vector>

#include "game/creatures/animation/ui/RigAnimationBaseUI.h"

namespace game::inline creatures {

struct PlayableAnimation {
    std::string name;
    AnimationTrack track = AnimationTrack::Body;
    bool loop = true;
    Direction dir = Direction::Neutral;

    void Describe(Fields& fields);
};

/// A puppet on a canvas that plays a fixed list of clips when it starts.
class UnicornAnimationsUI final : public RigAnimationBaseUI {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

    void PlayAllAnimations();

private:
    std::vector<PlayableAnimation> animations;
};

}  // namespace game::inline creatures
