#pragma once

#include <functional>
#include <memory>

#include "sdk/ads/core/AdInventory.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace sdk::inline ads {

struct AdOffset {
    int x = 0;
    int y = 0;
};

/// Can hold the layer's start-up, as the consent flow does until it has its answer.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() = 0;
};

/// The ad layer: starts the adapters that the configuration names, keeps their ads loaded, decides whether and which
/// one may run, and reports how it ended. The SDK driver steps it. Main thread only. The consent package reaches the
/// privacy state, which the layer obeys, through it as well.
class AdServices : public PrivacyAnswers {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    /// Told whether the reward was earned.
    using OnAdFinished = std::function<void(bool success)>;

    /// The ads shown in this run.
    struct Shown {
        int interstitials_shown = 0;
        int interstitial_videos_shown = 0;
        int rewarded_videos_shown = 0;
        int playables_shown = 0;
        int in_game_ads_shown = 0;
        /// The first three together.
        int total_shown = 0;
    };

    /// In seconds. A forced ad may run while the timeouts that it needs are below zero.
    struct Pacing {
        double forced_ads_timeout = 0;
        double forced_location_branch_end_timeout = 0;
        /// The least gap after any ad, and between two branch-end ads.
        int next_ad_delay = 90;
        int forced_location_delay = 600;

        /// Each restarts its gap, and never shortens a wait.
        void ResetForcedAdTimeout();
        void ResetForcedLocationBranchEndTimeout();
    };

    // For start-up hooks

    /// The adapter is initialised if the configuration names its network.
    static void RegisterAdService(std::unique_ptr<AdService> adapter);
    static void AddInitBlocker(std::unique_ptr<IAdServiceInitBlocker> blocker);

    /// For the club: while this is set and answers false, rewarded ads are off.
    static std::function<bool()>& ClubAllowsRewardedAds();

    // For the driver

    static void Init();
    static void Update();
    static void OnApllicationPause(bool paused);

    // For the game

    static int state();
    static Event<int>& OnStateChange();
    /// Whether to offer rewarded ads at all.
    static bool RewardedAdsEnabled();

    static bool CanShowAd(AdLocationKeyword location, bool skipNoFill = false);
    static bool CanShowForcedAd(AdLocationKeyword location);
    /// Tries the location's placements in turn. If a full-screen ad starts, `onAdFinished` is called exactly once when
    /// it ends; otherwise never.
    static bool ShowAd(AdLocationKeyword location, OnAdFinished onAdFinished = {},
                       const AdShowParameters& parameters = {});
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();
    static void SetPanelAdOffset(AdOffset offset);
    static AdOffset GetPanelAdOffset();
    static void SetAdLoadPreferences(AdPreferences preferences);

    /// Every adapter hears of a unit that joins or leaves.
    static void AddInGameAdUnit(InGameAdUnit& unit);
    static void RemoveInGameAdUnit(InGameAdUnit& unit);
    static const std::vector<InGameAdUnit*>& GetInGameAdUnits();

    // For the layer's own parts and the developer console

    /// `STATE_LOADING_CONFIG` has the configuration read again.
    static void SetState(int state);
    /// Whether the blockers have let start-up through.
    static bool ad_services_initialized();
    static const std::vector<AdService*>& ad_services();
    /// Takes an adapter that needs no configuration straight into use.
    static AdService& AddInitializedAdService(std::unique_ptr<AdService> adapter);
    static AdInventory& inventory();
    static Shown& shown();
    static Pacing& pacing();
    static std::string GetAdsLog();
    /// The rates for a network in a country, or else its rates for "all".
    static std::optional<AppConfigAdImpressionRate> GetAdImpressionRate(std::string_view country, int ad_service_id);
    static Event<const AdService&, const AdData&>& OnAdEnded();
    /// For the analytics client: a load has ended, with the reason if it failed.
    static Event<const AdService&, const AdData&, std::string_view>& OnAdLoadTracked();
};

}  // namespace sdk::inline ads
