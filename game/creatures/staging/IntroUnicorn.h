#pragma once

#include <vector>

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline looks {
class UnicornSkinController;
}

namespace game::inline creatures {

class UnicornAnimations;

/// A creature of the title screen, which loops its clips and dresses for Christmas.
class IntroUnicorn final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    UnicornTypes unicornType = UnicornTypes::None;
    /// Without one it keeps the skin that its puppet has.
    Handle<UnicornSkinController> skinController;
    Handle<UnicornAnimations> unicornAnimations;
    std::vector<VivletAnimationWithTrack> animList;
    std::vector<UnicornDressUpItem> christmasDressUp;
};

}  // namespace game::inline creatures
