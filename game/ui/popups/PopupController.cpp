/*
 * Takes a popup from activation to closing. Activation starts the scaling in and the fade, and a
 * Buy popup reads `buyData` then, so that must be set beforehand. Button handlers end in `Close`,
 * which settles any open purchase before `OnClose` switches the object off and raises the event.
 */
#include "game/ui/popups/PopupController.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/creatures/animation/ui/UISkeletonController.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/frame/MainConfig.h"
#include "game/frame/ads/AdViewer.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/timers/SpeedUpTimer.h"

namespace game::inline ui {

void PopupController::Describe(Fields& fields) {
    fields.Required("popupType", popupType);
    fields.Optional("speedUp", speedUp);
    fields.Optional("score", score);
    fields.Optional("highscore", highscore);
    fields.Optional("coinsCollected", coinsCollected);
    fields.Optional("skeleton", skeleton);
    fields.Optional("secondarySkeleton", secondarySkeleton);
    fields.Optional("watchAdCoinReward", watchAdCoinReward);
    fields.Optional("bonusCoinsReward", bonusCoinsReward);
    fields.Optional("clickAnywhere", clickAnywhere);
    fields.Optional("animateIn", animateIn);
    fields.Optional("keepOtherPopups", keepOtherPopups);
    fields.Optional("buyIcon", buyIcon);
    fields.Optional("buyPriceText", buyPriceText);
    fields.Method("ButtonPress", [this] { ButtonPress(); });
    fields.Method("Buy", [this] { Buy(); });
    fields.Method("Close", [this] { Close(); });
}

void PopupController::OnActivated() {
    // A popup closed while scaling in may still have its old tween, which would compete with the
    // new one for the scale.
    Tween::CancelAll(Owner());
    // Without the animation it counts as finished at once, so `clickAnywhere` works from the
    // start.
    finishedAnimating = !animateIn;
    if (animateIn) {
        Owner().SetLocalScale(0);
        Tween::Scale(Owner(), 1, APPEAR_TIME).Ease(Ease::OutBack).OnComplete([this] { FinishAnimating(); });
    }
    if (!keepOtherPopups) BaseRoomController::DeactivateUI(false, 1);
    if (popupType == Popups::Buy) ShowBuyData();
    if (const auto manager = PopupsManager::Instance()) manager->FadeIn(APPEAR_TIME);
}

void PopupController::Tick() {
    // While the popup scales in, presses are ignored, so the one that opened it does not close it
    // too.
    if (clickAnywhere && finishedAnimating && Input::PrimaryWentDown()) Close();
}

void PopupController::InitPopupData(const RewardData& data) {
    // Each of these parts is optional, so one method serves popups with different layouts.
    if (score) score->SetText(std::to_string(data.score));
    if (highscore) highscore->SetText(std::to_string(data.highscore));
    if (coinsCollected) coinsCollected->SetText(std::to_string(data.coinsCollected));
    if (skeleton) skeleton->Init(data.skinName);
    if (secondarySkeleton) secondarySkeleton->Init(data.skinName);
}

void PopupController::ButtonPress() {
    SoundController::PlaySound(Sounds::ButtonClick);
    if (popupType == Popups::WatchAdGetCoins) {
        // The ad may end after the popup is destroyed, so the callback holds a handle and tests it
        // before use.
        const auto onFinished = [self = Handle(this)](bool success) {
            if (self && success) self->RewardCoins();
        };
        AdViewer::PlayAdRewarded(MainConfig::AD_LOCATION_GETCOINS, onFinished, "Get Coins", {});
    } else if (popupType == Popups::BonusCoins || popupType == Popups::PrivacyPolicy) {
        Close();
    }
}

void PopupController::RewardCoins() {
    if (BaseRoomController::IsPresent()) {
        // The popup's position is in screen units, while the coins need a place in the room's
        // world.
        CoinsBar::AddCoins(watchAdCoinReward, Camera::Main()->ScreenToWorld(Owner().Position()));
    } else {
        SoundController::PlaySound(Sounds::EarnCoin);
        CoinsBar::AddCoins(watchAdCoinReward);
    }
    AnalyticsTracker::TrackCoinsEarned("Ad", watchAdCoinReward);
    AnalyticsTracker::TrackEventFirstTime("WatchedAdToGetCoins", "Watched Ad To Get Coins");
    Close();
}

void PopupController::Buy() {
    if (!buyData) {
        Log::Error("Buy data not found");
    } else if (CoinsBar::TrySpend(buyData->price, "Dressup Item")) {
        // Empties `buyData`, so the `Close` below finds nothing left to report as false. When the
        // coins fall short the data is still there, and `Close` reports the refusal.
        ReportPurchase(true);
    } else {
        Log::Error("Not enough coins");
    }
    Close();
}

void PopupController::Close() {
    if (const auto manager = PopupsManager::Instance()) manager->FadeOut();
    SoundController::PlaySound(Sounds::ButtonClick);
    if (popupType == Popups::Buy) ReportPurchase(false);
    OnClose();
}

void PopupController::ForceClose() {
    // Skips the fade and the click sound of `Close`. The test keeps a popup that is already off
    // from raising its event again.
    if (Owner().IsActiveSelf()) OnClose();
}

void PopupController::OnClose() {
    // Goes off before the event, so listeners already find this popup closed.
    Owner().SetActive(false);
    OnPopupClose.Raise();
}

void PopupController::ShowBuyData() {
    if (!buyData) return Log::Error("Buy data not found");
    buyIcon->picture = buyData->icon;
    buyIcon->Owner().SetLocalScale(buyData->iconScale);
    buyPriceText->SetText(std::to_string(buyData->price));
}

void PopupController::ReportPurchase(bool bought) {
    // Emptied before the callback runs, so a callback that closes the popup cannot cause a second
    // report, and new data that it sets is kept.
    const std::optional<BuyData> purchase = std::exchange(buyData, std::nullopt);
    if (purchase && purchase->onCompleted) purchase->onCompleted(bought);
}

}  // namespace game::inline ui
