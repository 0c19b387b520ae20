/*
 * Connects the popups at the end of a minigame to the controller that runs it. Buttons reach the
 * handlers by the names registered in `Describe`, and the handlers pass the request on, keeping no
 * game state here. Overrides call `PopupController` first, so the shared fields and behaviour stay
 * in place.
 */
#include "game/ui/popups/MinigamePopups.h"

#include "game/economy/coins/CoinsBar.h"
#include "game/frame/activities/BaseMinigameController.h"
#include "sdk/ads/AdServices.h"

namespace game::inline ui {

namespace {

// Needs a running minigame, as the pointer is not tested. `InitPopupData` can do without one, so
// it asks for the instance itself.
BaseMinigameController& Minigame() {
    return *BaseMinigameController::MinigameInstance();
}

}  // namespace

void PopupMinigameWin::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Method("ExitGame", [this] { ExitGame(); });
}

void PopupMinigameWin::ExitGame() {
    BaseActivityController::Instance()->ExitGame();
}

void PopupMinigameLose::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("restartBtn", restartBtn);
    fields.Method("ExitGame", [this] { ExitGame(); });
    fields.Method("RestartGame", [this] { RestartGame(); });
}

void PopupMinigameLose::InitPopupData(const RewardData& data) {
    PopupController::InitPopupData(data);
    if (const auto minigame = BaseMinigameController::MinigameInstance())
        restartBtn->SetActive(minigame->AllowsRestart());
}

void PopupMinigameLose::ExitGame() {
    BaseActivityController::Instance()->ExitGame();
}

void PopupMinigameLose::RestartGame() {
    Minigame().Restart();
}

void PopupWatchAdToContinue::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Optional("levelText", levelText);
    fields.Required("priceText", priceText);
    fields.Required("adButton", adButton);
    fields.Method("WatchAd", [this] { WatchAd(); });
    fields.Method("TrySpendCoins", [this] { TrySpendCoins(); });
    fields.Method("UserHideWatchAdPopUp", [this] { UserHideWatchAdPopUp(); });
}

void PopupWatchAdToContinue::OnActivated() {
    PopupController::OnActivated();
    // The label and the charge in `TrySpendCoins` use the same constant, so they cannot disagree.
    priceText->SetText(std::to_string(COINS_AMOUNT_TO_CONTINUE));
    // Asked on each activation, so the button follows a change between two showings.
    adButton->SetActive(AdServices::RewardedAdsEnabled());
}

void PopupWatchAdToContinue::InitLevelText(std::string_view text) {
    if (levelText) levelText->SetText(text);
}

void PopupWatchAdToContinue::WatchAd() {
    Minigame().ShowAd();
}

void PopupWatchAdToContinue::TrySpendCoins() {
    // Names the minigame's type in the source, so that spending can be told apart by game.
    const std::string source = fmt::format("{}_popupContinue", EnumName(Minigame().minigameType));
    // The run goes on only once the coins are taken; after a refusal nothing more happens here.
    if (CoinsBar::TrySpend(COINS_AMOUNT_TO_CONTINUE, source)) PartialRestart();
}

void PopupWatchAdToContinue::PartialRestart() {
    Minigame().PartialRestart();
}

void PopupWatchAdToContinue::UserHideWatchAdPopUp() {
    Minigame().UserHideWatchAdPopUp();
}

}  // namespace game::inline ui
