// The part of BaseBabyBehaviour that is an egg: its countdown, the skip and the taps that open it.

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/creatures/babies/BabyKeys.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/economy/skip/TimerSkipPopups.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/utils/MathHelper.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/timers/Timer.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace game::inline creatures {

namespace {

/// Quicker taps crack the shell, but do not count.
constexpr float TAP_COOLDOWN = 0.5f;
/// Of the click clips, the one before any tap.
constexpr int BOUNCE = 0;

/// An egg that comes out of something pops out at this share of its size, then grows as it flies.
constexpr float POPPED_OUT_SIZE = 0.6f;
constexpr float POP_OUT_TIME = 0.3f;
constexpr float FLIGHT_TIME_PER_UNIT = 0.12f;
constexpr float MIN_FLIGHT_TIME = 0.8f, MAX_FLIGHT_TIME = 1.6f;
constexpr float FLIGHT_HEIGHT = 2;
constexpr float SQUASH_TIME = 0.08f;
constexpr float HOP_TIME = 0.3f;
constexpr float HOP_HEIGHT = 0.4f;
constexpr float SETTLE_TIME = 0.25f;
/// A view that has moved this far from where the flying egg put it has been moved by something else.
constexpr float VIEW_MOVED = 1e-3f;

}  // namespace

void BaseBabyBehaviour::BeginAsEgg() {
    ChangeType(AnimalLifeTypes::Egg);
    // One that comes flying appears where it comes out, and shows its effect where it lands.
    if (!arrivesFrom) {
        PlayEffect(templateFXEgg);
        SoundController::PlaySound(Sounds::AnimalEggAppear);
    }
    PlayAnimation(BabyAnimation::EggIdle, Playback::Loop);
    UpdateTimer();
}

Task BaseBabyBehaviour::Arrive(Vec3 origin) {
    Object& body = Owner();
    const Vec3 place = body.Position();
    const float size = AnimalController::SceneScaleMultiplier();
    // The view goes along from where it looks as the egg is made, for as long as nothing else moves it: a finger that
    // scrolls the room, or another egg that takes the view to itself, keeps the view from then on.
    const Handle<CameraMovement> view = CameraMovement::Instance();
    std::optional<float> steered;
    if (view) steered = view->Owner().Position().x;
    const auto stillSteered = [&] {
        if (steered && (!view || std::abs(view->Owner().Position().x - *steered) > VIEW_MOVED)) steered.reset();
        return steered.has_value();
    };
    // The slots that are free and the room's width go by where it lands.
    landing = place;
    timer->Owner().SetActive(false);
    SetColliderActive(false);

    body.SetPosition(origin);
    body.SetLocalScale(0);
    SoundController::PlaySound(Sounds::AnimalEggAppear);
    co_await Tween::Scale(body, size * POPPED_OUT_SIZE, POP_OUT_TIME).Ease(Ease::OutBack);

    const float viewFrom = steered.value_or(place.x);
    const float flight = Clamp(FLIGHT_TIME_PER_UNIT * glm::distance(origin, place), MIN_FLIGHT_TIME, MAX_FLIGHT_TIME);
    SoundController::PlaySound(Sounds::AnimalEggJump);
    Tween::Scale(body, size, flight).Ease(Ease::InOutQuad);
    co_await Tween::Progress(body, flight, [&](float t) {
        body.SetPosition(MathHelper::Parabola(origin, place, FLIGHT_HEIGHT, t));
        if (!stillSteered()) return;
        view->SetPositionX(SmoothStep(viewFrom, place.x, t), true);
        steered = view->Owner().Position().x;
    });

    // It lands squashed, hops once more, and settles.
    PlayEffect(templateFXEgg);
    SoundController::PlaySound(Sounds::AnimalEggJump);
    co_await Tween::Scale(body, Vec3(1.25f, 0.75f, 1) * size, SQUASH_TIME).Ease(Ease::OutQuad);
    Tween::Scale(body, size, HOP_TIME).Ease(Ease::OutBack);
    co_await Tween::Progress(body, HOP_TIME, [&body, place](float t) {
        body.SetPosition(MathHelper::Parabola(place, place, HOP_HEIGHT, t));
    });
    co_await Tween::Scale(body, Vec3(1.12f, 0.88f, 1) * size, SQUASH_TIME).Ease(Ease::OutQuad);
    co_await Tween::Scale(body, size, SETTLE_TIME).Ease(Ease::OutBack);

    landing.reset();
    timer->Owner().SetActive(true);
    SetColliderActive(true);
}

float BaseBabyBehaviour::HatchTime() const {
    const std::vector<float>& table = AnimalController::EggHatchTimers();
    const int index = std::max(animalData.id - AnimalController::FreeAnimalsSpawned(), 0);
    const float seconds = animalData.id < std::ssize(table) ? table.at(index) : DEFAULT_HATCH_TIME;
    return AdServices::RewardedAdsEnabled() ? seconds : seconds / 2;
}

void BaseBabyBehaviour::UpdateTimer() {
    if (Stage() != AnimalLifeTypes::Egg) return;
    const int id = animalData.id;
    if (SavedData::GetInt(Key(BabyKeys::COUNTDOWN_STARTED)) == 0) {
        PlayerDataManager::SetEggStartHatchTime(id, WallClock::Now());
        PlayerDataManager::SetEggEndHatchTime(id, WallClock::Now().AddSeconds(HatchTime()));
        SavedData::SetInt(Key(BabyKeys::COUNTDOWN_STARTED), 1);
    }

    const DateTime start = PlayerDataManager::GetEggStartHatchTime(id);
    DateTime end = PlayerDataManager::GetEggEndHatchTime(id);
    // An egg that was laid while there were ads to watch gets the shorter time, too.
    if (!AdServices::RewardedAdsEnabled()) end = std::min(end, start.AddSeconds(HatchTime()));

    ChangeState(AnimalBabyState::CanInteract);
    timer->Show();
    timer->SetSkipMinutes(PlayerDataManager::GetEggSkipTime(id));
    timer->SetTime(end, start);
}

void BaseBabyBehaviour::RemoveTimer() {
    if (Stage() != AnimalLifeTypes::Egg) return;
    timer->Skip();
    // Kept like minutes bought with an ad, or the next start would count down again.
    PlayerDataManager::SetEggSkipTime(animalData.id, timer->skipMinutes);
}

void BaseBabyBehaviour::TickEgg() {
    tapToHatchCooldown -= Time::Delta();
    if (timer->IsDone()) {
        timer->Hide();
        ChangeState(AnimalBabyState::CanGrow);
        ShowCracks();
    }
    if (state != AnimalBabyState::CanGrow) return;

    if (tapToHatchCounter >= tapToHatchCount) {
        SoundController::PlaySound(Sounds::EggHatch);
        Hatch();
    } else if (eggJump.IsComplete() || eggJump.IsRetired()) {
        eggJump = PlayAnimation(BabyAnimation::EggClick, Playback::Once, BOUNCE);
    }
}

void BaseBabyBehaviour::TapEgg() {
    SoundController::PlaySound(Sounds::EggCrack);
    PlayEffect(templateFXEgg);
    if (tapToHatchCooldown > 0) return;

    tapToHatchCooldown = TAP_COOLDOWN;
    SavedData::SetInt(Key(BabyKeys::TAPS), ++tapToHatchCounter);
    eggJump = PlayAnimation(BabyAnimation::EggClick, Playback::Once, tapToHatchCounter);
    ShowCracks();
}

void BaseBabyBehaviour::ShowCracks() {
    if (tapToHatchCounter > 0) PlayAnimation(BabyAnimation::EggCracks, Playback::Loop, tapToHatchCounter - 1);
}

void BaseBabyBehaviour::PlayHint() {
    SoundController::PlaySound(Sounds::AnimalEggJump, 1, true, Position().x);
    eggJump = PlayAnimation(BabyAnimation::EggHint, Playback::Once);
    if (state != AnimalBabyState::CanGrow) AddToPlaySequence(BabyAnimation::EggIdle);
}

void BaseBabyBehaviour::OpenWatchAdToSpeedUpPopUp() {
    if (timer->GetCurrentTimerTime() >= timer->targetTime) return;
    auto* const popup = PopupsManager::TryShowPopup<PopupPortalTimerSkip>(Popups::AdSkipEggHatching);
    if (!popup) return;

    const auto onResult = [self = Handle(this)](bool success) {
        if (self && success) self->OnTimeSkip();
    };
    popup->Initialize(*timer, SKIP_HATCHING_COST, onResult, KindKey(Kind()));
    popup->ShowSubject(UnicornSpawnData::Of(Kind()).Egg());
    SoundController::PlaySound(Sounds::ButtonClick);
}

void BaseBabyBehaviour::OnTimeSkip() {
    timer->AddToSkipMinutes(SKIP_TIME_MINUTES);
    PlayerDataManager::SetEggSkipTime(animalData.id, timer->skipMinutes);
    AnalyticsTracker::TrackEventFirstTime("WatchedAdToSpeedUpEgg", "Watched Ad To Speed Up Egg");
    PopupsManager::CloseActivePopup();
}

}  // namespace game::inline creatures
