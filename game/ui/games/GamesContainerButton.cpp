/*
 * Runs one entry of the games menu from its unlock condition. Init looks the condition up and
 * pushes its present state through UnlockConditionChanged, the path that later changes take too:
 * SetState redraws the entry, then TrySetNotification decides on the mark. Taps split on
 * isUnlocked, which SetState keeps. Until Init has found a condition, changes are ignored.
 */
#include "game/ui/games/GamesContainerButton.h"

#include "engine/core/Log.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "sdk/core/SavedData.h"

namespace game::inline ui {

void GamesContainerButton::Describe(Fields& fields) {
    fields.Required("unlockCondition", unlockCondition);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("animatableButton", animatableButton);
    fields.Optional("playLabel", playLabel);
    fields.Optional("lockLabel", lockLabel);
    fields.Optional("inactiveScaleFeedback", inactiveScaleFeedback);
    fields.Optional("inactiveColorFeedback", inactiveColorFeedback);
    fields.Required("exclamationMark", exclamationMark);
    fields.Required("animalImg", animalImg);
    fields.Required("eggImg", eggImg);
    fields.Required("eggs", eggs);
    fields.Optional("notificationSprite", notificationSprite);
}

void GamesContainerButton::Init() {
    condition = UnlockConditionsManager::TryGetCondition(unlockCondition);
    // Without a condition the entry stays inert: no tap is listened for, and
    // UnlockConditionChanged returns early.
    if (!condition) return Log::Error("Cannot initialise game button because unlock conditon is not defined!");

    Listen(animatableButton->OnClick, [this] { OnClick(); });
    // Here the grown creature also replaces a notificationSprite that came from the content.
    if (condition->defaultLock == UnlockConditionLockType::Animal) {
        animalImg->picture = notificationSprite = condition->unicornData->GrownUp();
        eggImg->picture = condition->unicornData->Egg();
    }
    UnlockConditionChanged(unlockCondition, condition->IsMet());
}

void GamesContainerButton::UnlockConditionChanged(UnlockCondition changed, bool unlocked) {
    if (!condition || changed != unlockCondition) return;
    SetState(unlocked);
    TrySetNotification(unlocked);
}

void GamesContainerButton::OnClick() {
    if (!isUnlocked) return OnClickInactive();
    // Asked before Hide, which clears what IsNotified reports. The saved 1 keeps
    // TrySetNotification from raising the mark again.
    if (IsNotified()) SavedData::SetInt(NotificationKey(), 1);
    exclamationMark->Hide();
    OnButtonClick();
}

void GamesContainerButton::OnClickInactive() {
    SoundController::PlaySound(Sounds::NotEnough);
    if (inactiveScaleFeedback) inactiveScaleFeedback->StartLerp();
    if (inactiveColorFeedback) inactiveColorFeedback->StartLerp();
}

void GamesContainerButton::TrySetNotification(bool unlocked) {
    if (!unlocked) {
        exclamationMark->Hide();
    } else if (SavedData::GetInt(NotificationKey()) != 1) {
        exclamationMark->Appear();
    }
}

void GamesContainerButton::SetState(bool unlocked) {
    constexpr float LOCKED_ALPHA = 0.5f;
    isUnlocked = unlocked;
    canvasGroup->alpha = unlocked ? 1 : LOCKED_ALPHA;
    if (playLabel) playLabel->SetActive(unlocked);
    if (lockLabel) lockLabel->SetActive(!unlocked);

    const bool hasKeyCreature = condition->defaultLock == UnlockConditionLockType::Animal;
    animalImg->Owner().SetActive(hasKeyCreature && unlocked);
    eggImg->Owner().SetActive(hasKeyCreature && !unlocked);
    // Eggs below the number of adults are off, and so are those from unicornCount on: with a
    // unicornCount of 5 and 2 adults, eggs 2, 3 and 4 show. The adults are counted only here, so
    // the row stays as it is until the next SetState.
    const int adults = PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Adult);
    for (int i = 0; i < std::ssize(eggs); ++i)
        eggs[i]->SetActive(!hasKeyCreature && !unlocked && i >= adults && i < condition->unicornCount);
}

}  // namespace game::inline ui
