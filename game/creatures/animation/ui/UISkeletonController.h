#pragma once

#include <array>

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"

namespace game::inline creatures {

class SkeletonGraphicsCustom;

/// Holds a puppet of each body on a canvas, and shows the one that a kind needs.
class UISkeletonController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dresses the puppet in the kind's saved look and loops the clips. One without a skin controller only gets the
    /// plain skin. Does nothing for the kind that it shows already.
    void Init(UnicornTypes kind);

private:
    /// Small, tall, flying.
    std::array<Handle<SkeletonGraphicsCustom>, 3> skeletons;
    std::vector<VivletAnimationUI> animations;
    UnicornTypes unicornType = UnicornTypes::None;
};

}  // namespace game::inline creatures
