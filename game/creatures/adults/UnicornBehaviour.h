#pragma once

#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline creatures {

/// How a grown creature eats, dances and is carried.
class UnicornBehaviour : public BaseAnimalBehaviour {
public:
    void Eat(FoodType food) override;
    /// Starts dancing, with this one move over and over instead of any.
    void DanceMove(int danceMoveIndex);

protected:
    void DancingStateStart() override;
    void DancingStateEnd() override;
    void PlayDraggingAnimations() override { PlayAnimation(Animations::Pickup, Playback::Loop); }

private:
    /// One move after another, until the dance ends.
    void RandomDance();

    bool isDancing = false;
    VivletAnimation dance = VivletAnimation::RandomDance;
};

/// A winged one, which folds its wings to dance.
class PegasiBehaviour final : public UnicornBehaviour {
private:
    void DancingStateStart() override;
};

}  // namespace game::inline creatures
