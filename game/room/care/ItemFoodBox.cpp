/*
 * Lets the player drag a food onto a creature, and picks the next food after a meal.
 * DraggingUpdate makes the creature under the food wait, and TryConsume feeds it. OnTouch switches
 * the babies' colliders off, and CancelInteraction has to follow to switch them on again.
 */
#include "game/room/care/ItemFoodBox.h"

#include "engine/core/Random.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/MainConfig.h"

namespace game::inline room {

void ItemFoodBox::Describe(Fields& fields) {
    ItemBehaviour::Describe(fields);
    fields.Optional("tagFilter", tagFilter);
    fields.Required("foods", foods);
}

void ItemFoodBox::OnTouch(const SharedTouch& touch) {
    ItemBehaviour::OnTouch(touch);
    AnimalController::SetBabyCollidersActive(false);
}

void ItemFoodBox::CancelInteraction() {
    ItemBehaviour::CancelInteraction();
    AnimalController::SetBabyCollidersActive(true);
}

void ItemFoodBox::SetAvailable(bool available) {
    // Without this return, a repeated call would make a box that is already out pop in again.
    if (Owner().IsActiveSelf() == available) return;
    Owner().SetActive(available);
    ShowFurniture(available);
    if (available) PopIn();
}

void ItemFoodBox::SetFoodBasedOnTheme() {
    if (!MainConfig::IsChristmas()) return SetFood(FoodType::Default);
    SetFood(Random::Chance(0.5f) ? FoodType::ChristmasCookieHuman : FoodType::ChristmasCookieStar);
}

void ItemFoodBox::SetFood(FoodType food) {
    // `foods` needs an entry for the default, since the next line ends in `foods.at`, which throws
    // for a missing key.
    foodType = foods.contains(food) ? food : FoodType::Default;
    img->picture = GetAvailableFoodSprite();
}

void ItemFoodBox::DraggingUpdate() {
    ItemBehaviour::DraggingUpdate();
    IRoomCharacter* const character = TryGetBehaviour(tagFilter, false);
    if (character && character->CanEat() && character->CanWait()) character->WaitForFood();
}

bool ItemFoodBox::TryConsume() {
    IRoomCharacter* const character = TryGetBehaviour(tagFilter, false);
    if (!character || !character->CanEat()) return false;
    // Eat takes the current food before a new one is drawn, so the creature gets what the picture
    // showed.
    character->Eat(foodType);
    SetFoodBasedOnTheme();
    return true;
}

}  // namespace game::inline room
