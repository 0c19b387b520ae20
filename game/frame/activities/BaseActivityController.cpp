/*
 * Takes the player out of an activity scene. GoToRoom and ReloadScene go through LeaveFor, which
 * accepts the first request, drops later ones, and calls the virtual LoadScene once the ad is
 * over. LoadScene starts the Load task. ExitGame changes the sound and music but not the scene.
 */
#include "game/frame/activities/BaseActivityController.h"

#include "engine/content/Asset.h"
#include "engine/core/Time.h"
#include "game/frame/ads/AdViewer.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/ads/AdServices.h"

namespace game::inline frame {

void BaseActivityController::Describe(Fields& fields) {
    fields.Required("scene", scene);
    fields.Optional("characterType", characterType);
    fields.Method("GoToRoom", [this] { GoToRoom(); });
    fields.Method("ExitGame", [this] { ExitGame(); });
    fields.Method("OpenWatchAdGetCoinsPopUp", [this] { OpenWatchAdGetCoinsPopUp(); });
}

void BaseActivityController::OnStarted() {
    startTime = Time::Now();
    noAds = !AdServices::RewardedAdsEnabled();
}

void BaseActivityController::GoToRoom() {
    LeaveFor(TempDataManager::Get().lastRoom, false);
}

void BaseActivityController::ReloadScene() {
    LeaveFor(scene, true);
}

void BaseActivityController::ExitGame() {
    SoundController::PlaySound(Sounds::ButtonClick);
    // lastRoom still names the room to return to, since Load overwrites it later. Any value but
    // ArcadeRoom gets the main room's music.
    const bool toArcade = TempDataManager::Get().lastRoom == Scenes::ArcadeRoom;
    MusicController::PlaySoundtrack(toArcade ? Track::ArcadeRoom : Track::MainRoom);
}

void BaseActivityController::OpenWatchAdGetCoinsPopUp() {
    if (noAds) return;
    SoundController::PlaySound(Sounds::ButtonClick);
    PopupsManager::ShowPopup(Popups::WatchAdGetCoins);
    AnalyticsTracker::TrackEventFirstTime("ClickedAddCoins", "Clicked Add Coins");
}

void BaseActivityController::LeaveFor(Scenes target, bool reload) {
    if (std::exchange(isLeaving, true)) return;
    const auto load = [self = Handle(this), target, reload] {
        if (self) self->LoadScene(target, reload);
    };
    AdViewer::PlayAdInterstitial(load, EnumName(scene), EnumName(target));
}

void BaseActivityController::LoadScene(Scenes target, bool reload) {
    // Set again here because a subclass may call LoadScene without LeaveFor; later GoToRoom calls
    // are then ignored too.
    isLeaving = true;
    Start(Load(target, reload));
}

Task BaseActivityController::Load(Scenes target, bool reload) {
    Assets::UnloadUnused();
    co_await NextFrame();
    // GoToRoom has already read its target from lastRoom, so it can be overwritten now. A reload
    // keeps the old value, and the replayed activity still returns to the room it was entered
    // from.
    if (!reload) TempDataManager::Get().lastRoom = scene;
    frame::LoadScene(target);
}

}  // namespace game::inline frame
