/*
 * Takes the portal from locked box to working door, led by the state and cooldown times in
 * PlayerDataManager. InitPortal brings back the portal or the box. TryUnlockPortal hands grown
 * adults to the box, whose OnBoxOpen starts TurnBoxIntoPortal and, through it, Enable. Enable
 * opens the door, closes it or shows it closed, according to the cooldown, and Tick opens it when
 * the countdown ends. The door sequences share doorSequence, so a running one is stopped before
 * the next starts.
 */
#include "game/economy/portal/PortalController.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/WallClock.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/portal/PortalBox.h"
#include "game/economy/portal/PortalData.h"
#include "game/economy/skip/TimerSkipPopups.h"
#include "game/economy/tunes/CollectableTunesController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/ScaleByZ.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/timers/Timer.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {
namespace {

// Door, lights and note have a track each, so that a clip on one can play while the others hold
// theirs.
constexpr int TRACK_DOOR = 1;
constexpr int TRACK_LED = 2;
constexpr int TRACK_NOTE = 3;

constexpr float PORTAL_NOTE_ANIM_INTERVAL = 5;
constexpr float ENTER_TIME = 0.5f;
constexpr float CAMERA_PACE = 1.5f;
constexpr Vec3 STARS_OFFSET{0, 3, -1};

bool IsBoxDue() {
    return PlayerDataManager::GetAnimalsCount(PortalData::Get().unlockAfterAnimalLifeType) > 0;
}

/// Counts a closing, and gives its length in seconds.
int NextCooldownLength() {
    const PortalData& data = PortalData::Get();
    const int closing = PlayerDataManager::PortalClosedTimes() + 1;
    // With a setting of 3, closings 1 and 2 get the initial length and are saved. The third gets
    // the full length without being saved, so the count stays at 2 and later closings get the full
    // length too.
    if (closing >= data.timesInitialPortalCooldown) return data.portalCooldownTime;
    PlayerDataManager::SetPortalClosedTimes(closing);
    return data.initialPortalCooldownTime;
}

}  // namespace

bool PortalController::IsPortalAvailable() {
    return PlayerDataManager::PortalState() != PortalStates::Unavailable;
}

void PortalController::UnlockPortalEgg() {
    PlayerDataManager::SetSpawnedPortalLockedEgg(false);
    AnalyticsTracker::Track("Portal", "Unlocked Egg", "Average session", SavedData::session_num());
    AnimalController::SpawnAnimal(PortalData::SpawnEgg(), true, SPECIAL_EGG_POSITION, true);
    CameraMovement::Instance()->MoveCameraTo(CollectableTunesController::LockedEggPos().x, CAMERA_PACE);
}

void PortalController::Describe(Fields& fields) {
    fields.Optional("tunesController", tunesController);
    fields.Required("portalBox", portalBox);
    fields.Required("portal", portal);
    fields.Required("scaler", scaler);
    fields.Required("portalAnims", portalAnims);
    fields.Required("targetPosition", targetPosition);
    fields.Required("monitor", monitor);
    fields.Required("prizes", prizes);
    fields.Required("timer", timer);
    fields.Required("adButton", adButton);
    fields.Required("coinsButton", coinsButton);
    fields.Required("txtSkipTimePriceLabel", txtSkipTimePriceLabel);
}

void PortalController::OnActivated() {
    // The box raises this after it has flown up, so it is already overhead when the sequence
    // begins.
    ListenWhileActive(portalBox->OnBoxOpen, [this] { Start(TurnBoxIntoPortal()); });
    ListenWhileActive(timer->OnTouched, [this] { OfferSkip(); });
}

void PortalController::Tick() {
    if (isWaitingForPortal && timer->IsDone()) {
        // Cleared first, so that the opening starts once and CheckCollision accepts creatures from
        // here on.
        isWaitingForPortal = false;
        // The closing may still be running if the wait was short or skipped, and its last step
        // would show the door closed again.
        doorSequence.Stop();
        doorSequence = Start(OpenGradually());
    }
    // Zero means that no jump is due. The first JumpNote comes at the end of OpenGradually, and
    // each one sets the timer for the next.
    if (noteTimer > 0 && (noteTimer -= Time::Delta()) <= 0) JumpNote();
}

void PortalController::OnTouch(const SharedTouch&) {
    // The button is null until InitPortal has chosen it, and is active while the countdown is
    // shown.
    if (skipTimeVisual && skipTimeVisual->IsActive()) OfferSkip();
}

void PortalController::InitPortal() {
    // Has to come first, because HideCountdown uses the button chosen here. The cooldown times are
    // likewise loaded before Enable compares them with the clock.
    ChooseSkipButton();
    HideCountdown();
    PlayerDataManager::LoadAndTryFixPortalCooldownTimes(static_cast<float>(PortalData::Get().portalCooldownTime));
    if (IsPortalAvailable()) {
        Enable(false);
    } else if (IsBoxDue()) {
        portalBox->Init();
    }
    // Later calls refresh the portal or box but leave the tunes as they are.
    if (!std::exchange(isInitialized, true)) InitTunes();
}

void PortalController::InitTunes() {
    if (CollectableTunesController::IsPortalEggUnlocked()) return;
    const PortalStates state = PlayerDataManager::PortalState();
    // The saved flag tells a first arrival in this state from a return to it: the first sets the
    // level and spawns the tunes, and later ones go to Init below.
    if (state == PortalStates::SpawnTune && !PlayerDataManager::SpawnedPortalLockedEgg()) {
        AnalyticsTracker::Track("Portal", "Collected Egg");
        PlayerDataManager::SetPortalMinigameLevel(PortalData::Get().initialPortalJumperStarDifficultyLevel);
        PlayerDataManager::SetSpawnedPortalLockedEgg(true);
        tunesController->SpawnTunes();
    } else if (state == PortalStates::SpawnTune || state == PortalStates::SpawnCoins) {
        tunesController->Init();
    }
}

void PortalController::ChooseSkipButton() {
    const bool withAds = AdServices::RewardedAdsEnabled();
    // The other button is hidden here for good measure of a single offer; the chosen one appears
    // in ShowClosed.
    skipTimeVisual = withAds ? adButton : coinsButton;
    (withAds ? coinsButton : adButton)->SetActive(false);
    txtSkipTimePriceLabel->text = std::to_string(SKIP_PORTAL_COST);
}

void PortalController::Enable(bool firstTime) {
    // Level 0 stands for not set yet, so a level already reached is kept.
    if (PlayerDataManager::PortalMinigameLevel() == 0)
        PlayerDataManager::SetPortalMinigameLevel(PortalData::Get().initialPortalJumperDifficultyLevel);
    portal->SetActive(true);
    portalAnims->PlayAnimation(PortalAnimation::Idle, Playback::Loop);
    doorSequence.Stop();
    // The hum starts again at the end of OpenGradually, so a portal that stays closed is silent.
    SoundController::StopLoopSound(Sounds::PortalIdle);

    // Read and cleared in one step, so that one request to close begins one cooldown.
    const bool justLeft = std::exchange(TempDataManager::Get().closePortal, false);
    if (justLeft) BeginCooldown();
    // Comes after BeginCooldown, so it sees a cooldown begun just now as well as one saved
    // earlier. An end time that has passed leaves the portal open.
    isWaitingForPortal = PlayerDataManager::PortalCooldownTime() > WallClock::Now();
    if (isWaitingForPortal)
        timer->SetTime(PlayerDataManager::PortalCooldownTime(), PlayerDataManager::PortalCooldownStartTime());

    if (!isWaitingForPortal) {
        doorSequence = Start(OpenGradually());
    } else if (justLeft) {
        doorSequence = Start(CloseGradually());
    } else {
        ShowClosed();
    }

    if (!firstTime) return;
    // Sets the size for the portal's place, which is read as the goal of the growth. The scaler is
    // then off until the tween is done, so that the two don't both set the scale.
    scaler->Scale();
    const Vec3 fullSize = portal->LocalScale();
    scaler->SetEnabled(false);
    portal->SetLocalScale(0);
    Tween::Scale(*portal, fullSize, 0.3f).Ease(Ease::InSine).OnComplete([this] { scaler->SetEnabled(true); });
}

void PortalController::BeginCooldown() {
    // Both times come from one reading of the clock, so they lie exactly one cooldown apart.
    const DateTime now = WallClock::Now();
    PlayerDataManager::SetPortalCooldownTime(now.AddSeconds(NextCooldownLength()));
    PlayerDataManager::SetPortalCooldownStartTime(now);
    // The room is widened to reach the portal before the camera is put there.
    World::Instance()->ExtendRoomWidth(portal->Position().x);
    World::Instance()->SetCameraX(portal->Position().x, true);
}

void PortalController::TryUnlockPortal(BaseAnimalBehaviour& adult) {
    if (IsPortalAvailable()) return;
    if (!portalBox->Owner().IsActive()) {
        if (!IsBoxDue()) return;
        // Init leaves open the locks of keys that are already adult, so the adult that makes the
        // box appear needs no UnlockLock call in this branch.
        portalBox->Init();
        SoundController::PlaySound(Sounds::GiftAppear);
        portalBox->PlayFx(portalBox->DefaultBoxFxPos());
    } else if (adult.Kind() == PortalData::UnlockAfterAnimal1()) {
        portalBox->UnlockLock(true, adult);
    } else if (adult.Kind() == PortalData::UnlockAfterAnimal2() &&
               adult.Data().lifeType == PortalData::Get().unlockAfterAnimalLifeType) {
        portalBox->UnlockLock(false, adult);
    }
}

Task PortalController::TurnBoxIntoPortal() {
    Object& box = portalBox->Owner();
    const Vec3 place = portal->Position();
    // Keeps the height that the box flew up to, and moves it sideways to hang over the portal's
    // place for the drop.
    box.SetPosition({place.x, box.Position().y, place.z});
    World::Instance()->ExtendRoomWidth(place.x);

    const Handle<CameraMovement> camera = CameraMovement::Instance();
    co_await camera->GlideTo(place.x, CAMERA_PACE);
    // Off during the drop and the change to the portal, so that the view stays where the glide
    // ended.
    camera->SetEnabled(false);
    SoundController::PlaySound(Sounds::PortalBoxDown, 1, true, place.x);
    co_await Tween::MoveY(box, place.y, 0.7f).Ease(Ease::InQuart);

    portalBox->PlayFx(place + STARS_OFFSET);
    box.SetActive(false);
    // Saved before Enable, because from here IsPortalAvailable holds, and ShowPrize picks its
    // picture by this state.
    PlayerDataManager::SetPortalState(PortalStates::SpawnEgg);
    AnalyticsTracker::Track("Portal", "Unlocked Toy", "Average session", SavedData::session_num());
    Enable(true);
    camera->SetEnabled(true);
}

bool PortalController::CheckCollision(const Object& target) const {
    return IsPortalAvailable() && !isWaitingForPortal && &target == portal.Get();
}

// Returns true as soon as the jump begins; onEntered follows when the creature has shrunk away,
// ENTER_TIME later. A refused creature is left unchanged, and its callback is not called.
bool PortalController::TryEnterPortal(BaseAnimalBehaviour& animal, const Object& target,
                                      std::function<void()> onEntered) {
    if (!CheckCollision(target)) return false;
    TempDataManager::Get().collectingTunesInMinigame = PlayerDataManager::PortalState() == PortalStates::SpawnTune;
    TempDataManager::Get().selectedAnimalForJumper = animal.Kind();

    animal.SetState(AnimalState::JumpingIntoPortal);
    animal.Sleep();
    animal.PlayAnimation(Animations::EnterPortal, Playback::Once);
    Tween::Move(animal.Owner(), targetPosition->Position(), ENTER_TIME);
    // The move takes the same time, so one callback on the shrinking serves for both.
    Tween::Scale(animal.Owner(), 0, ENTER_TIME).OnComplete(std::move(onEntered));
    return true;
}

Vec2 PortalController::GetMinMaxPosition() const {
    if (IsPortalAvailable()) {
        const Vec2 tunes = tunesController->GetMinMaxTunes();
        // Covers 0, the tunes and the portal: tunes from -4 to 30 with the portal at 20 give -4 to
        // 30, and tunes from 2 to 10 give 0 to 20.
        return {std::min(tunes.x, 0.f), std::max(tunes.y, portal->Position().x)};
    }
    return {0, portalBox->Owner().IsActive() ? portalBox->Owner().Position().x : 0};
}

Vec3 PortalController::EggPosition() const {
    return tunesController->Owner().IsActive() ? CollectableTunesController::LockedEggPos() : portal->Position();
}

Wait PortalController::Play(PortalAnimation clip, int track) {
    portalAnims->PlayAnimation(clip, Playback::Once, track);
    // The wait lasts as long as the clip, so a sequence that awaits it goes on when the clip is
    // over.
    return Seconds(portalAnims->GetAnimationDuration(clip));
}

Task PortalController::OpenGradually() {
    HideCountdown();
    scaler->SetEnabled(true);
    Tween::CancelAll(monitor->Owner());
    // Transparent until ShowPrize fades it in, after the door is open and the lights are on.
    monitor->color = {1, 1, 1, 0};
    portalAnims->PlayAnimation(PortalAnimation::LedOff, Playback::Once, TRACK_LED);

    SoundController::PlaySound(Sounds::PortalOpen, 1, true, portal->Position().x);
    co_await Play(PortalAnimation::DoorOpening, TRACK_DOOR);
    // The moving clip is followed by the one for the resting state, here and for the lights.
    portalAnims->PlayAnimation(PortalAnimation::DoorOpen, Playback::Once, TRACK_DOOR);
    co_await Play(PortalAnimation::LedTurningOn, TRACK_LED);
    portalAnims->PlayAnimation(PortalAnimation::LedOn, Playback::Once, TRACK_LED);

    SoundController::PlayLoopSound(Sounds::PortalIdle, true, portal->Position().x);
    JumpNote();
    ShowPrize();
}

Task PortalController::CloseGradually() {
    scaler->Scale();
    scaler->SetEnabled(false);
    monitor->Owner().SetLocalScale(1);
    // Lit first, so that the door closes under full light and LedTurningOff has something to put
    // out.
    portalAnims->PlayAnimation(PortalAnimation::LedOn, Playback::Once, TRACK_LED);

    SoundController::PlaySound(Sounds::PortalOpen, 1, true, portal->Position().x);
    co_await Play(PortalAnimation::DoorClosing, TRACK_DOOR);
    portalAnims->PlayAnimation(PortalAnimation::DoorClosed, Playback::Once, TRACK_DOOR);
    co_await Play(PortalAnimation::LedTurningOff, TRACK_LED);
    ShowClosed();
}

// Reached at the end of CloseGradually, or straight from Enable when the cooldown was already
// running, so it sets the whole closed look itself.
void PortalController::ShowClosed() {
    // The scaler is what makes it swell under a dragged creature.
    scaler->Scale();
    scaler->SetEnabled(false);
    portalAnims->PlayAnimation(PortalAnimation::DoorClosed, Playback::Once, TRACK_DOOR);
    portalAnims->PlayAnimation(PortalAnimation::LedOff, Playback::Once, TRACK_LED);

    timer->Show();
    skipTimeVisual->SetActive(true);
    skipTimeVisual->SetLocalScale(0);
    // Grows in, then pulses between 1 and 1.1 until HideCountdown cancels it.
    Tween::Scale(*skipTimeVisual, 1, 0.5f).OnComplete([this] { Tween::Scale(*skipTimeVisual, 1.1f, 0.7f).PingPong(); });
}

void PortalController::ShowPrize() {
    const auto prize = prizes.find(PlayerDataManager::PortalState());
    // A state without a prize clears the picture and uses scale 1, so nothing is left from the
    // state before.
    monitor->picture = prize != prizes.end() ? prize->second.image : Picture();
    monitor->Owner().SetLocalScale(prize != prizes.end() ? prize->second.scale : 1);
    Tween::Alpha(*monitor, 1, 1);
}

void PortalController::JumpNote() {
    portalAnims->PlayAnimation(PortalAnimation::NoteJump, Playback::Once, TRACK_NOTE);
    noteTimer = PORTAL_NOTE_ANIM_INTERVAL;
}

void PortalController::HideCountdown() {
    timer->Hide();
    // Cancelled before hiding, so that the pulse doesn't go on changing a button that ShowClosed
    // will later grow from 0.
    Tween::CancelAll(*skipTimeVisual);
    skipTimeVisual->SetActive(false);
}

void PortalController::OfferSkip() {
    auto* const popup = PopupsManager::TryShowPopup<PopupPortalTimerSkip>(Popups::AdToSkipPortal);
    if (!popup) return;
    SoundController::PlaySound(Sounds::ButtonClick);
    // Holds its own handle to the timer instead of the controller, and tests it, since the answer
    // comes later.
    popup->Initialize(*timer, SKIP_PORTAL_COST, [countdown = timer](bool success) {
        if (!success) return;
        if (countdown) countdown->Skip();
        // The earliest possible time is before any present one, so the next Enable finds no
        // cooldown either. The door itself opens from Tick, once the timer is done.
        PlayerDataManager::SetPortalCooldownTime(DateTime::Min());
        PopupsManager::CloseActivePopup();
    });
}

}  // namespace game::inline economy
