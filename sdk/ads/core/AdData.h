#pragma once

#include <string>

#include "sdk/ads/core/AdLocation.h"

namespace sdk::inline ads {

class AdService;

struct AdPreferences {
    enum class BannerSize { SMALL, LARGE, SMART };
    enum class BannerPosition { TOP, BOTTOM };

    BannerSize banner_size = BannerSize::SMALL;
    BannerPosition banner_position = BannerPosition::TOP;
};

/// An ad unit: one loadable ad of one network, key and type, which several placements may share. The layer owns units
/// and placements for the whole run.
struct AdData {
    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr std::string_view TYPE_STATIC = "static";
    /// The rewarded video.
    static constexpr std::string_view TYPE_VIDEO = "video";
    static constexpr std::string_view TYPE_BANNER = "banner";
    static constexpr std::string_view TYPE_MORE_APPS = "more_apps";
    static constexpr std::string_view TYPE_PANEL = "panel";
    static constexpr std::string_view TYPE_PLAYABLE = "playable";
    static constexpr std::string_view TYPE_IN_GAME = "in_game";

    /// The first retry delay, in seconds.
    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;

    static constexpr bool IsFullScreen(std::string_view type) {
        return type == TYPE_VIDEO || type == TYPE_INTERSTITIAL || type == TYPE_INTERSTITIAL_VIDEO;
    }

    /// The seconds to wait after this many failed attempts: 0, 3, 6, 12...
    static int GetTimeoutLenght(int iteration);

    /// Joins the adapter's units and takes its limit on attempts.
    void SetAdService(AdService& service);

    void SetStartedLoading();
    void SetLoaded();
    void SetCached() { is_ad_cached = true; }
    /// Counts as a failed attempt, except right after a load that succeeded.
    void SetEmpty();
    void SetFailedToLoad() { SetEmpty(); }

    bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }
    /// Whether it has something to show and an adapter that is ready.
    bool IsAvailable() const;

    int ad_network_id = 0;
    std::string key;
    /// For users over the kids-protection age.
    std::string key_no_comp;
    std::string type;
    /// The placement that it was last bound to or tried at.
    const AdLocation* ad_location = nullptr;
    AdService* ad_service = nullptr;

    int state = STATE_EMPTY;
    /// Never cleared.
    bool is_ad_cached = false;
    /// Seconds until it is next loaded, or its load is given up.
    double preload_timeout = 0;
    int max_attempts = -1;
    int attempt = 0;
    double load_start = 0;
    /// Of the last attempt, in milliseconds.
    int load_time = 0;
};

}  // namespace sdk::inline ads
