#pragma once

#include "engine/core/Math.h"
#include "game/Game.h"

namespace game::inline creatures {

/// The numbers of the three idle states are saved.
BOOST_DEFINE_ENUM_CLASS(FairyGirlState, IdleInAir, IdleOnGround, Dragging, InPod, InToy, Eating, TakingOff, Flying,
                        Landing, GreetingPlayer, IdleAtHome, Dancing, Walking, EquippingToy, InteractWithUnicorn,
                        WaitingForAnimal, InertiaSlowingDown)

/// Where the fairy was left. Whatever she was doing, she comes back idle: on the floor, at home, or else in the air.
struct FairyGirlSave {
    /// If nothing readable is saved, she stands at the origin.
    static FairyGirlSave Load();
    void Save() const;

    Vec3 position{0};
    FairyGirlState state = FairyGirlState::IdleOnGround;
};

}  // namespace game::inline creatures
