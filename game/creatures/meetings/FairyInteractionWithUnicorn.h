#pragma once

#include <vector>

#include "game/creatures/adults/AnimalState.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/animation/fairy/FairyGirlClips.h"

namespace game::inline creatures {

/// What a step waits for: the fairy's clip, the creature's body clip, or its `animTime`.
BOOST_DEFINE_ENUM_CLASS(InteractionCallbackType, FairyAnim, UnicornAnim, Time)
BOOST_DEFINE_ENUM_CLASS(SpecialFairyEffect, None, HairColorChange)

struct FairyInteractionStep {
    void Describe(Fields& fields);

    FairyAnim fairyAnim;
    UnicornAnim unicornAnim;
    InteractionCallbackType callbackType = InteractionCallbackType::Time;
    float animTime = 0;
};

/// The script of a little scene between the fairy and a creature.
struct FairyInteractionWithUnicorn {
    /// Where one of the two is, and whether the player has just brought it there.
    struct Arrival {
        Vec3 position;
        bool isDragged;
    };

    struct Positions {
        Vec3 fairy;
        Vec3 animal;
    };

    void Describe(Fields& fields);

    /// Where the two must stand. Whoever was dragged goes to the other.
    Positions PreparePositions(Arrival fairy, Arrival animal, Direction animalLooks) const;

    /// From the creature to the fairy, before the room's creature scale.
    Vec3 fairyOffset{0};
    /// `Neutral` puts her on the side that the creature looks to.
    Direction fairyDirection = Direction::Neutral;
    std::vector<FairyInteractionStep> interactionSteps;
    AnimalState animalStateAfterInteraction = AnimalState::Waiting;
    /// Happens when the step of this index starts.
    SpecialFairyEffect fairyEffect = SpecialFairyEffect::None;
    int stepIndex = 0;
};

}  // namespace game::inline creatures
