/*
 * Ties a press to Fetch, which looks the shown kind up in the room and hands the creature and the
 * pod to the listeners of OnHintClick.
 */
#include "game/creatures/staging/MergeHintAnimal.h"

#include "game/creatures/MachinePod.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline creatures {

void MergeHintAnimal::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("targetPod", targetPod);
}

void MergeHintAnimal::OnCreated() {
    AnimatableButton::OnCreated();
    AddTriggerAction([this] { Fetch(); });
}

void MergeHintAnimal::Fetch() {
    BaseAnimalBehaviour* const animal = AnimalController::FindAnimalByType(displayingType);
    if (!animal || animal->IsSleeping()) return;
    // The toy is told to let go before the event, so listeners run after TakeOut.
    if (animal->activeToy) animal->activeToy->TakeOut();
    OnHintClick.Raise(*animal, *targetPod);
}

}  // namespace game::inline creatures
