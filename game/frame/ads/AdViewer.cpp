/*
 * Requests ads and lets the game go on when none can be shown. Both rewarded calls pass through
 * ShowRewarded, which hands the callback to the ad services or answers it itself, and whose result
 * decides whether analytics are sent. The interstitial request takes no callback, so a task on the
 * viewer polls the services' state until the ad is over.
 */
#include "game/frame/ads/AdViewer.h"

#include "engine/platform/Preferences.h"
#include "game/frame/MainConfig.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/GlobalMessage.h"
#include "sdk/ads/AdServices.h"

namespace game::inline frame {

namespace {

constexpr std::string_view FIRST_REWARDED_AD_KEY = "FirstRewardedAd";

}  // namespace

void AdViewer::PlayAdRewarded(AdLocationKeyword location, Result callback, std::string_view category,
                              std::string_view type) {
    if (ShowRewarded(location, std::move(callback), category)) AnalyticsTracker::TrackAdRewarded(category, type);
}

void AdViewer::PlayAdRewardedContinueToPlay(AdLocationKeyword location, Result callback, std::string_view category,
                                            bool trackAnalytics, int level) {
    if (ShowRewarded(location, std::move(callback), category) && trackAnalytics) {
        AnalyticsTracker::TrackAdRewardedContinueToPlay(category, level);
    }
}

void AdViewer::PlayAdInterstitial(std::function<void()> onComplete, std::string_view fromScene,
                                  std::string_view toScene) {
    Log::Info("Trying to show interstitial...");
    try {
        // The waiting task runs on the viewer. Without one, the check below fails before an ad is
        // requested, and onComplete runs at once.
        const Handle<AdViewer> viewer = Instance();
        if (viewer && AdServices::ShowAd(MainConfig::AD_LOCATION_INTERSTITIAL)) {
            const std::string route = fmt::format("From {} to {}", fromScene, toScene);
            Log::Info("Interstitial should be appearing now. {}", route);
            AnalyticsTracker::TrackAdInterstitial(route);
            // Without this, an older task would see the same ad end, and both callbacks would run.
            viewer->waiting.Stop();
            viewer->waiting = viewer->Start(AwaitInterstitial(std::move(onComplete)));
            return;
        }
        Log::Info("Interstitial was NOT shown because of AD SERVICES");
    } catch (const std::exception& error) {
        Log::Error("Problem in AdViewer method PlayAdInterstitial : {}", error.what());
    }
    if (onComplete) onComplete();
}

void AdViewer::OnCreated() {
    MonoSingleton::OnCreated();
    Owner().KeepAcrossScenes();
}

bool AdViewer::ShowRewarded(AdLocationKeyword location, Result callback, std::string_view category) {
    // The callback is passed without a move because a refusal leaves it to be called below. With
    // AD_CHEAT_ENABLED no ad is requested: the callback gets true, no message appears, and the
    // false returned here keeps the callers from tracking an ad.
    if (!MainConfig::AD_CHEAT_ENABLED && AdServices::ShowAd(location, callback)) {
        if (!Preferences::HasKey(FIRST_REWARDED_AD_KEY)) {
            Preferences::SetInt(FIRST_REWARDED_AD_KEY, 1);
            AnalyticsTracker::TrackCustom("First Rewarded Ad", category);
        }
        return true;
    }
    if (!MainConfig::AD_CHEAT_ENABLED) GlobalMessage::Show();
    if (callback) callback(MainConfig::AD_CHEAT_ENABLED);
    return false;
}

Task AdViewer::AwaitInterstitial(std::function<void()> onComplete) {
    co_await Until([] { return AdServices::state() != AdServices::STATE_SHOWING_AD; });
    if (onComplete) onComplete();
}

}  // namespace game::inline frame
