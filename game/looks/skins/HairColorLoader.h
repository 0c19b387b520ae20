#pragma once

#include "game/creatures/AnimalData.h"
#include "game/looks/HairColor.h"

namespace game::inline creatures {
class FairyGirlAnimationsData;
class UnicornAnimations;
class UnicornRigUI;
}  // namespace game::inline creatures

namespace game::inline looks {

/// Shows a saved hair colour. A colour is a clip that has finished and holds its last pose.
struct HairColorLoader {
    static void LoadHairColor(UnicornTypes kind, UnicornAnimations& puppet);
    static void LoadHairColorUI(UnicornTypes kind, UnicornRigUI& puppet);
    static void LoadHairColorFairyGirl(FairyGirlAnimationsData& puppet);

    /// May be `Default`.
    static HairColor GetRandomHairColor(HairColor except);
};

}  // namespace game::inline looks
