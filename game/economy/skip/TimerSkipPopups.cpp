/*
 * Offers to shorten a wait for a rewarded video or for coins, and passes on whether that
 * succeeded. Each popup's own Initialize hands the price and the callback to the shared Offer, and
 * ButtonPress uses them later. The popup type picks the analytics names from one table. Two of the
 * popups also run a countdown that closes them when the wait is over.
 */
#include "game/economy/skip/TimerSkipPopups.h"

#include "game/economy/coins/CoinsBar.h"
#include "game/frame/MainConfig.h"
#include "game/frame/ads/AdViewer.h"
#include "game/frame/audio/SoundController.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/timers/GenericTimer.h"
#include "game/ui/timers/SpeedUpTimer.h"
#include "sdk/ads/AdServices.h"

namespace game::inline economy {

namespace {

/// What analytics calls each kind of skip.
struct SkipNames {
    Popups kind;
    std::string_view adCategory;
    std::string_view spendSource;
};

// Eggs and the portal share a spend source, so only the ad category tells them apart. A popup type
// without a row here makes NamesOf throw.
constexpr SkipNames SKIP_NAMES[] = {
    {Popups::AdSkipEggHatching, "Skip egg timer", "PortalTimeSkip"},
    {Popups::AdToSkipPortal, "Skip portal timer", "PortalTimeSkip"},
    {Popups::AdToSkipSnowGlobe, "Skip snow globe", "SnowGlobePopup"},
    {Popups::AdToSkipChristmasMachineCooldown, "Skip christmas machine cd", "ChristmasMachinePopup"},
};

const SkipNames& NamesOf(Popups kind) {
    const auto found = std::ranges::find(SKIP_NAMES, kind, &SkipNames::kind);
    if (found == std::end(SKIP_NAMES)) throw ContentError(fmt::format("{} is no kind of skip", EnumName(kind)));
    return *found;
}

}  // namespace

void TimerSkipPopup::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("adButton", adButton);
    fields.Required("adTitle", adTitle);
    fields.Required("coinsButton", coinsButton);
    fields.Required("coinsTitle", coinsTitle);
    fields.Required("coinsText", coinsText);
}

void TimerSkipPopup::Validate() {
    // Called only for its throw, so that a popup of an unlisted type is found out here and not at
    // the first press.
    NamesOf(popupType);
}

void TimerSkipPopup::Offer(int skipCost, Result callback, std::string label) {
    price = skipCost;
    adCallback = std::move(callback);
    analyticsLabel = std::move(label);
    coinsText->SetText(std::to_string(price));

    const bool adsAreOn = AdServices::RewardedAdsEnabled();
    adButton->SetActive(adsAreOn);
    adTitle->SetActive(adsAreOn);
    coinsButton->SetActive(!adsAreOn);
    coinsTitle->SetActive(!adsAreOn);
}

void TimerSkipPopup::ButtonPress() {
    SoundController::PlaySound(Sounds::ButtonClick);
    const SkipNames& names = NamesOf(popupType);
    // A copy, so the callback may make a new offer, which replaces the stored one, while it runs.
    // Calling an empty std::function would throw, hence the one that does nothing.
    const Result callback = adCallback ? adCallback : [](bool) {};
    if (AdServices::RewardedAdsEnabled()) {
        AdViewer::PlayAdRewarded(MainConfig::AD_LOCATION_SPEEDUP, callback, names.adCategory, analyticsLabel);
    } else {
        callback(CoinsBar::TrySpend(price, names.spendSource));
    }
}

void PopupPortalTimerSkip::Describe(Fields& fields) {
    TimerSkipPopup::Describe(fields);
    fields.Optional("subject", subject);
}

void PopupPortalTimerSkip::ShowSubject(const Picture& picture) {
    if (subject) subject->picture = picture;
}

void PopupPortalTimerSkip::Initialize(const Timer& timer, int skipCost, Result callback, std::string label) {
    speedUp->Init(timer);
    Offer(skipCost, std::move(callback), std::move(label));
}

void CountingSkipPopup::Describe(Fields& fields) {
    TimerSkipPopup::Describe(fields);
    fields.Required("timer", timer);
}

void CountingSkipPopup::CountDown(int seconds, float startAt) {
    // A timer of no length would log an error, and less than a second may well be left.
    timer->Initialize(PopupsManager::CloseActivePopup, std::max(seconds, 1), startAt);
    timer->Begin();
}

void CountingSkipPopup::OnClose() {
    // The countdown ends by closing whichever popup is active, so it must not run on after this
    // one has shut.
    timer->Reset(false);
    TimerSkipPopup::OnClose();
}

void PopupSnowGlobeTimerSkip::Initialize(float fillTime, float fillTimer, int skipCost, Result callback) {
    // The fraction is cut off: 30 seconds with 12.4 passed leave 17.6, counted as 17 from zero.
    CountDown(static_cast<int>(fillTime - fillTimer), 0.f);
    Offer(skipCost, std::move(callback));
}

void PopupChristmasMachineTimerSkip::Initialize(const GenericTimer& machineTimer, int skipCost, Result callback) {
    // Takes the whole length and the time already passed, not the rest, so a 60 second wait with
    // 20 gone starts at 20 of 60.
    CountDown(machineTimer.TargetTime(), machineTimer.CurrentTime());
    Offer(skipCost, std::move(callback));
}

}  // namespace game::inline economy
