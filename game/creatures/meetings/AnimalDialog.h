#pragma once

#include <array>

#include "game/Game.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace game::inline creatures {

class BaseAnimalBehaviour;

/// In a short dialog both have their say at once and each leaves when done; in a long one they take turns.
BOOST_DEFINE_ENUM_CLASS(DialogType, Short, Long)

/// A conversation between two creatures that have bumped into each other. The one that started it steps it.
class AnimalDialog {
public:
    /// Whether two stand so that they can face each other; `angle` is in degrees, between the room's x axis and the
    /// line from the first to the second.
    static bool AreSideBySide(float angle);

    /// Sets both talking.
    AnimalDialog(BaseAnimalBehaviour& first, BaseAnimalBehaviour& second, float angle);

    void Tick();
    /// Sends whoever is still talking on their way.
    void Dismiss();

private:
    struct Side {
        bool IsTalking() const;
        void Leave();

        Handle<BaseAnimalBehaviour> animal;
        /// Towards the other.
        Direction facing = Direction::Neutral;
        /// How much longer it speaks.
        float timer = 0;
    };

    void InitNewDialogAction(Side& side);
    void WaitForResponse(Side& side);
    void TickLong();

    std::array<Side, 2> sides;
    DialogType dialogType;
    /// In a long dialog.
    int speaker = 0;
    int turnsLeft;
};

}  // namespace game::inline creatures
