/*
 * Adds meals and dances to the base creature: a meal gets its sound and clip once the base has
 * accepted it, and a dance is a chain in which each ended clip starts the next while `isDancing`
 * holds.
 */
#include "game/creatures/adults/UnicornBehaviour.h"

#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline creatures {

namespace {

Animations MealClip(FoodType food) {
    if (food == FoodType::ChristmasCookieHuman) return Animations::EatCookieHuman;
    return food == FoodType::ChristmasCookieStar ? Animations::EatCookieStar : Animations::Eat;
}

}  // namespace

void UnicornBehaviour::Eat(FoodType food) {
    BaseAnimalBehaviour::Eat(food);
    // The base may refuse the meal, and then neither sound nor clip may start.
    if (!IsEating()) return;
    PlaySound(food == FoodType::Default ? Sounds::AnimalChewing : Sounds::AnimalEatingCookie);
    eatingClip = PlayAnimation(MealClip(food), Playback::Once);
}

void UnicornBehaviour::DanceMove(int danceMoveIndex) {
    // The old dance must end before the move is chosen, as `DancingStateEnd` puts `dance` back to
    // random.
    if (IsDancing()) StopDancing();
    dance = static_cast<VivletAnimation>(static_cast<int>(VivletAnimation::DanceMove01) + danceMoveIndex);
    StartDancing();
}

void UnicornBehaviour::DancingStateStart() {
    // Entering twice must not start a second chain of moves.
    if (std::exchange(isDancing, true)) return;
    SetKinematic(true);
    RandomDance();
}

void UnicornBehaviour::DancingStateEnd() {
    isDancing = false;
    dance = VivletAnimation::RandomDance;
    BaseAnimalBehaviour::DancingStateEnd();
}

void UnicornBehaviour::RandomDance() {
    if (!isDancing) return;
    animController->PlayAnimation(VivletAnimation::FaceEmpty, Playback::Once, AnimationTrack::Face);
    animController->PlayAnimation(dance, AnimationTrack::Body, [this] { RandomDance(); });
}

void PegasiBehaviour::DancingStateStart() {
    UnicornBehaviour::DancingStateStart();
    animController->PlayAnimation(VivletAnimation::WingDown, Playback::Loop, AnimationTrack::Wings);
}

}  // namespace game::inline creatures
