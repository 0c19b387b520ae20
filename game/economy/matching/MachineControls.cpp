/*
 * Turns touches into clicks for the machine's start button and its pods. MachineButton keeps the
 * touch from OnTouch and polls it in Tick until the finger lifts; a subclass says what the click
 * does. The pod takes pointer clicks instead and passes them on to its hint creature.
 */
#include "game/economy/matching/MachineControls.h"

#include "game/creatures/staging/MergeHintAnimal.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/matching/PopupMatchingHint.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/input/InputManager.h"

namespace game::inline economy {

void MachineButton::OnTouch(const SharedTouch& finger) {
    touch = finger;
    clickPos = finger->screenPos;
}

void MachineButton::Tick() {
    if (!touch || !touch->HasEnded()) return;
    // The touch is dropped as it is read, so it counts once at most. Only the two end points
    // matter: 30 by 39 pixels apart is about 49.2 and clicks, 30 by 40 is exactly 50 and does not.
    if (glm::distance(std::exchange(touch, nullptr)->screenPos, clickPos) < SLOP) OnClicked();
}

void ButtonMachineStart::Describe(Fields& fields) {
    fields.Required("machine", machine);
}

void ButtonMachineStart::OnClicked() {
    SoundController::PlaySound(Sounds::ButtonClick);
    machine->TryBeginMatching();
}

void MatchingMachinePod::Describe(Fields& fields) {
    MachinePod::Describe(fields);
    fields.Required("matchingHint", matchingHint);
    fields.Required("hintAnimal", hintAnimal);
}

void MatchingMachinePod::OnActivated() {
    ListenWhileActive(InputManager::OnInputStateChanged(), [this](bool enabled) { canClick = enabled; });
}

void MatchingMachinePod::OnPointerClick(const PointerEvent&) {
    // A tap on the creature in the pod comes here too.
    if (canClick && !animal && matchingHint->State() == PopupState::Active) hintAnimal->Fetch();
}

}  // namespace game::inline economy
