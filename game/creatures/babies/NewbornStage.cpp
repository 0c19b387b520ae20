// The part of BaseBabyBehaviour that is a newborn: from hatching, through meals and naps, to growing up.

#include "engine/core/Random.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/babies/BabyKeys.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/World.h"
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/timers/Timer.h"
#include "sdk/core/SavedData.h"

namespace game::inline creatures {

namespace {

constexpr float HEART_TIME = 1.5f;
// A meal takes 8 seconds in all: 6 for the drinking loop, then 2 for the clip that ends it.
constexpr float DRINK_TIME = 6;
constexpr float DRINK_END_TIME = 2;

}  // namespace

// The order matters: the type changes first, and the affection routine starts last because
// ChangeStatus stops whatever routine is running. Were it started any earlier, the newborn would
// never get hungry. EggHatch likewise follows ChangeStatus, so that it replaces the idle loop
// started there, and BabyIdle is queued behind it.
void BaseBabyBehaviour::Hatch() {
    BecomeNewborn();
    AnalyticsTracker::TrackHatchedVivlet(Kind());
    ChangeState(AnimalBabyState::ShowAffection);
    ChangeStatus(AnimalBabyStatus::Idle);
    mindBubble->Show(MindBubbleState::Heart, HEART_TIME);
    PlayStarEffect();
    PlayAnimation(BabyAnimation::EggHatch, Playback::Once).SetMixDuration(0);
    AddToPlaySequence(BabyAnimation::BabyIdle);
    routine = Start(ShowAffection());
}

// Picks up from the state and status already set, without the star effect or the hatching clip. A
// newborn that is ready to grow goes straight to that, and one that was showing affection waits
// the full affectionTime again.
void BaseBabyBehaviour::ResumeAsNewborn() {
    BecomeNewborn();
    if (state == AnimalBabyState::CanGrow) return NewbornCanGrow();
    // Entering the same status again restarts what belongs to it, so an interrupted nap begins
    // anew with a newly drawn length.
    ChangeStatus(status);
    if (state == AnimalBabyState::ShowAffection) routine = Start(ShowAffection());
}

void BaseBabyBehaviour::BecomeNewborn() {
    ChangeType(AnimalLifeTypes::Newborn);
    timer->Hide();
    tapHint->Disable();
}

void BaseBabyBehaviour::ChangeStatus(AnimalBabyStatus newStatus) {
    using enum AnimalBabyStatus;
    status = newStatus;
    // A meal that is cut short by leaving the room is slept off.
    SavedData::SetInt(Key(BabyKeys::STATUS), static_cast<int>(status == Eat ? Sleep : status));

    // This may be the very routine that is calling, as ShowAffection, Drink and Sleep all end by
    // way of this method.
    routine.Stop();
    switch (status) {
        // The enumerator Sleep, brought in by the using declaration above, hides the method of
        // that name, hence this->.
        case Sleep: routine = Start(this->Sleep()); break;
        case Eat: routine = Start(Drink()); break;
        case Idle: PlayAnimation(BabyAnimation::BabyIdle, Playback::Loop); break;
        case Hungry:
            mindBubble->Show(MindBubbleState::BabyEat);
            PlayAnimation(BabyAnimation::BabyHungry, Playback::Loop);
            BaseRoomController::ActivateMilkBottleUI();
            break;
    }
}

Task BaseBabyBehaviour::ShowAffection() {
    co_await Seconds(affectionTime);
    ChangeState(AnimalBabyState::CanInteract);
    ChangeStatus(AnimalBabyStatus::Hungry);
}

Task BaseBabyBehaviour::Drink() {
    // Counted and saved as the meal begins. Together with the status being saved as Sleep, this
    // makes a meal that is cut short count in full.
    SavedData::SetInt(Key(BabyKeys::MEALS), ++feedToGrowCounter);
    mindBubble->Show(MindBubbleState::Happy);
    SoundController::PlaySound(Sounds::BabyEating, 1, true, Position().x);
    PlayAnimation(BabyAnimation::BabyEat, Playback::Loop);
    co_await Seconds(DRINK_TIME);
    PlayAnimation(BabyAnimation::BabyEatEnd, Playback::Once);
    co_await Seconds(DRINK_END_TIME);

    // On the very first visit one meal is enough.
    if (BaseRoomController::TutorialMode()) {
        NewbornCanGrow();
    } else {
        ChangeStatus(AnimalBabyStatus::Sleep);
    }
}

Task BaseBabyBehaviour::Sleep() {
    PlayAnimation(BabyAnimation::BabySleep, Playback::Loop);
    // The drawn time covers the waking as well: if 30 is drawn and WAKE_TIME were 2, it sleeps for
    // 28 seconds and wakes for 2.
    co_await Seconds(Random::Range(minSleepTime, maxSleepTime) - WAKE_TIME);
    PlayAnimation(BabyAnimation::BabySleepEnd, Playback::Once);
    co_await Seconds(WAKE_TIME);

    // The check comes after the nap. With a feedToGrowCount of 3, the naps after meals 1 and 2
    // lead back to hunger, and the one after meal 3 leads to growing.
    if (feedToGrowCounter < feedToGrowCount) {
        ChangeStatus(AnimalBabyStatus::Hungry);
    } else {
        NewbornCanGrow();
    }
}

void BaseBabyBehaviour::NewbornCanGrow() {
    if (Stage() != AnimalLifeTypes::Newborn) return;
    ChangeState(AnimalBabyState::CanGrow);
    ChangeStatus(AnimalBabyStatus::Idle);
    mindBubble->Show(MindBubbleState::Growup);
    // Has to follow ChangeStatus, which starts the idle loop that this one replaces.
    PlayAnimation(BabyAnimation::BabyHappy, Playback::Loop);
}

void BaseBabyBehaviour::GrowUp() {
    ChangeType(AnimalLifeTypes::Adult);
    const Handle<World> world = World::Instance();
    // Read before SpawnAdult, so the gift comes only if no animal was counted before this one.
    if (world && AnimalController::TotalAnimalCount() == 0) {
        GiftList::SetToyGiftIndex(1);
        world->CreateGift(GiftboxType::ItemLevel, Position());
    }
    World::UnlockGames();

    BaseAnimalBehaviour* const adult = AnimalController::SpawnAdult(Position(), Kind(), false, true);
    UnlockConditionsManager::UpdateAllConditionStates();
    if (world && adult) world->TryUnlockPortal(*adult);
    AnimalController::OnNewAnimalAdded().Raise();
    if (world && adult && world->arcadeEntrance) world->arcadeEntrance->TryUnlockEntrance(*adult);

    SoundController::PlaySound(Sounds::AnimalBirthday);
    PlayEffect(templateFXGrow);
    BaseRoomController::ActivateMilkBottleUI();
    // Comes last, since the position and kind of this baby are still needed above.
    Owner().Destroy();
}

}  // namespace game::inline creatures
