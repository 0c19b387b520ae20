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
    if (!IsEating()) return;
    PlaySound(food == FoodType::Default ? Sounds::AnimalChewing : Sounds::AnimalEatingCookie);
    eatingClip = PlayAnimation(MealClip(food), Playback::Once);
}

void UnicornBehaviour::DancingStateStart() {
    if (std::exchange(isDancing, true)) return;
    SetKinematic(true);
    RandomDance();
}

void UnicornBehaviour::DancingStateEnd() {
    isDancing = false;
    BaseAnimalBehaviour::DancingStateEnd();
}

void UnicornBehaviour::RandomDance() {
    if (!isDancing) return;
    animController->PlayAnimation(VivletAnimation::FaceEmpty, Playback::Once, AnimationTrack::Face);
    animController->PlayAnimation(VivletAnimation::RandomDance, AnimationTrack::Body, [this] { RandomDance(); });
}

void PegasiBehaviour::DancingStateStart() {
    UnicornBehaviour::DancingStateStart();
    animController->PlayAnimation(VivletAnimation::WingDown, Playback::Loop, AnimationTrack::Wings);
}

}  // namespace game::inline creatures
