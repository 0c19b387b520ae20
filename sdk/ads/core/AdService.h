#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "sdk/ads/core/AdData.h"
#include "sdk/ads/core/AnalyticsHelper.h"
#include "sdk/core/config/AppConfigAds.h"

namespace sdk::inline ads {

class InGameAdUnit;

struct AdShowParameters {
    Handle<InGameAdUnit> in_game_ad_unit;
};

/// Base of every ad network's adapter. The layer calls `SetData`, then `Init` once, then `LoadAd`, `ShowAd` and
/// `Update` as needed; it learns that an ad has ended when `state` is no longer `STATE_SHOWING_AD`. Adapters live for
/// the whole run and work on the main thread.
class AdService {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr std::string_view EVENT_INITIALIZED = "initialized";
    static constexpr std::string_view EVENT_REQUEST = "request";
    static constexpr std::string_view EVENT_LOADED = "load";
    static constexpr std::string_view EVENT_SHOW = "show";
    static constexpr std::string_view EVENT_CLICK = "click";
    static constexpr std::string_view EVENT_FINISHED = "finished";

    static constexpr int SERVICE_NO_FILL = 28;
    static constexpr int SERVICE_TEST_ADS = 100;

    /// An ad pauses the app. One under which frames have run for this many seconds is taken to be over.
    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5;

    /// Which of an adapter's units of one type is meant: that of one key, or with `ALL_KEYS` all of them.
    using Key = std::optional<std::string_view>;
    static constexpr Key ALL_KEYS = std::nullopt;

    /// The id is the configuration's `ad_network_id`.
    explicit AdService(int service_id) : service_id(service_id) {}
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    virtual ~AdService() = default;

    virtual void SetData(const AppConfigAdNetwork& data);
    /// Sets `state` to `STATE_ENABLED` if the network can be used.
    virtual void Init() {}
    /// An adapter that starts a load calls `SetStartedLoading` on the unit; one that does not is asked again.
    virtual bool LoadAd(AdData&, const std::optional<AdPreferences>&) { return true; }
    /// An override calls this first, and sets `STATE_SHOWING_AD` if its network accepts.
    virtual bool ShowAd(AdData& ad);
    virtual bool ShowInGameAd(AdData& ad, const AdShowParameters& parameters);
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    /// Runs the failsafe.
    virtual void Update();
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAddInGameAdUnit(InGameAdUnit&) {}
    virtual void OnRemoveInGameAdUnit(InGameAdUnit&) {}
    virtual std::vector<std::string> GetVersions() const { return {}; }

    /// Ends the show. An ad that stayed longer than the configured time earns its reward even if not `completed`.
    void AdCompleted(bool completed);
    /// -1 for no limit.
    int MaxAttempts(std::string_view type) const;

    const int service_id;
    int state = STATE_DISABLED;
    std::string title;
    std::vector<AdData*> ads;
    /// Whether the last ad earned its reward.
    bool ad_completed = false;
    std::optional<AppConfigAdImpressionRate> ad_impression_rate;

protected:
    void SetAdLoaded(Key key, std::string_view type) { ForUnits(key, type, &AdData::SetLoaded); }
    void SetAdCached(Key key, std::string_view type) { ForUnits(key, type, &AdData::SetCached); }
    void SetAdEmpty(Key key, std::string_view type) { ForUnits(key, type, &AdData::SetEmpty); }
    void SetAdFailedToLoad(Key key, std::string_view type) { ForUnits(key, type, &AdData::SetFailedToLoad); }
    /// That of the first such unit, or -1.
    int GetAdState(Key key, std::string_view type) const;

    bool CanShowAd() const { return state == STATE_ENABLED; }
    void AdStarted() { ad_started = true; }

    /// Reports to this run's counters, the analytics connectors and the ad tracker. Never throws.
    void TrackEvent(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                    const std::optional<ImpressionData>& impression_data = {},
                    bool track_to_third_parties = true) const;
    static void UpdateSessionAdStats(std::string_view event_type, std::string_view ad_type);
    std::optional<double> TryGetImpressionRate(std::string_view ad_type) const;

    /// An impression worth the configured rate of its type, if there is one.
    std::optional<ImpressionData> ImpressionAtRate(std::string_view ad_type, std::string_view platform) const;
    /// Tells the analytics client how the unit's last load went; nothing without a unit.
    void TrackAdLoad(const AdData* ad, std::string_view reason = {}) const;
    /// The one of two keys that is meant for the user's age group.
    static const std::string& ForAge(const std::string& key, const std::string& key_no_comp);

    AppConfigAdNetworkSettings settings;
    bool test_mode = false;
    /// Of the last show, if there has been one.
    AdData* ad_showing = nullptr;
    const AdLocation* location_showing = nullptr;
    DateTime ad_show_start;
    bool ad_started = false;
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;

private:
    void ForUnits(Key key, std::string_view type, void (AdData::*change)());
    std::string TrackerAddress(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                               const std::optional<ImpressionData>& impression_data) const;
};

}  // namespace sdk::inline ads
