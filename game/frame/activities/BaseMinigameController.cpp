/*
 * Runs the end of a minigame level. EndGame turns the controls off and leads either to the win
 * popup or to an offer to continue after an ad. Declining the offer, or an ad without a reward,
 * leads to the lose popup, while a rewarded ad is counted and calls PartialRestart. Subclasses
 * change single steps by overriding the virtual methods.
 */
#include "game/frame/activities/BaseMinigameController.h"

#include "engine/content/Fields.h"
#include "game/economy/gifts/PersistentMinigameRewardData.h"
#include "game/frame/ads/AdViewer.h"
#include "game/frame/audio/SoundController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/MinigamePopups.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

void ShowResult(Popups kind, const RewardData& data) {
    if (PopupController* popup = PopupsManager::ShowPopup(kind)) popup->InitPopupData(data);
}

}  // namespace

Handle<BaseMinigameController> BaseMinigameController::MinigameInstance() {
    return dynamic_cast<BaseMinigameController*>(Instance().Get());
}

void BaseMinigameController::Describe(Fields& fields) {
    BaseActivityController::Describe(fields);
    fields.Required("minigameType", minigameType);
    fields.Optional("playerVivlet", playerVivlet);
}

void BaseMinigameController::OnStarted() {
    // The base goes first, so startTime and noAds are set by the time a subclass's BeginGame runs.
    BaseActivityController::OnStarted();
    BeginGame();
}

void BaseMinigameController::LoadScene(Scenes target, bool reload) {
    // A level lost without a continue is left out of the statistics. One won without ads is sent
    // with a count of 0, and one continued twice with 2, won or not.
    if (levelSuccess || adCount > 0)
        AnalyticsTracker::TrackAvarageAdCountPerMinigameLevel(EnumName(minigameType), GetLevel(), adCount);
    BaseActivityController::LoadScene(target, reload);
}

void BaseMinigameController::EndGame(bool win, int currentLevel) {
    DisableControls();
    if (win) {
        WinEndGame(currentLevel);
    } else {
        LooseEndGame();
    }
}

void BaseMinigameController::WinEndGame(int level) {
    levelSuccess = true;
    // The reward data is generated before the level is recorded as completed, so an override of
    // GenerateRewardData sees the record as it was before this win.
    ShowGameWinPopUp();
    PersistentMinigameRewardData::SetLevelCompleted(level);
}

void BaseMinigameController::LooseEndGame() {
    SoundController::PlaySound(Sounds::MachineNegative);
    ShowWatchAdPopUp();
}

void BaseMinigameController::ShowWatchAdPopUp() {
    ShowResult(Popups::WatchAdToContinue, {.skinName = playerVivlet});
    if (auto* offer = PopupsManager::TryGetPopupOfType<PopupWatchAdToContinue>(Popups::WatchAdToContinue))
        offer->InitLevelText(GetLevelText());
}

void BaseMinigameController::UserHideWatchAdPopUp() {
    SoundController::PlaySound(Sounds::ButtonClick);
    ShowGameLostPopUp();
}

void BaseMinigameController::ShowAd() {
    // The offer has to close before the ad is requested. If no ad can be shown, the callback runs
    // at once and opens the lose popup, which a later close would hit instead.
    PopupsManager::CloseActivePopup();
    const auto onFinished = [self = Handle(this)](bool success) {
        if (self) self->OnContinueAdFinished(success);
    };
    AdViewer::PlayAdRewardedContinueToPlay(AdLocation::KEYWORD_PURCHASE_LIVE, onFinished, EnumName(scene),
                                           ShouldTrackContinueToPlayAnalytics(), GetLevel());
}

void BaseMinigameController::OnContinueAdFinished(bool success) {
    if (!success) return ShowGameLostPopUp();
    ++adCount;
    PartialRestart();
}

void BaseMinigameController::ShowGameLostPopUp() {
    ShowResult(Popups::Lose, GenerateRewardData());
}

void BaseMinigameController::ShowGameWinPopUp() {
    ShowResult(Popups::Win, GenerateRewardData());
}

void BaseMinigameController::PartialRestart() {
    PopupsManager::CloseActivePopup();
}

void BaseMinigameController::Restart() {
    SoundController::PlaySound(Sounds::ButtonClick);
}

}  // namespace game::inline frame
