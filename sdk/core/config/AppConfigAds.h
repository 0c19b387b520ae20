/*
 * Plain records for the ad part of the configuration, filled from JSON through each struct's
 * Describe. Members start at the values that stand for an absent key: off, zero, empty text, or -1
 * for the attempt limits and the service id. A new member also needs a line in its struct's
 * Describe, or it stays at its default whatever the JSON says.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/Sdk.h"

namespace sdk::inline core {

/// One ad unit of a placement.
struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    bool enabled = false;
    std::string key;
    std::string key_no_comp;
    std::string type;

    void Describe(Fields& fields);
};

/// One ad placement.
struct AppConfigLocation {
    std::string keyword;
    int location_id = 0;
    std::vector<AppConfigAd> ad;

    void Describe(Fields& fields);
};

struct AppConfigAdNetworkSettings {
    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    /// For users over the kids-protection age.
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    // An int, unlike the switches around it, which are bools.
    int test_mode = 0;
    bool allow_no_comp = false;
    /// Load attempts; -1 for no limit.
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;

    void Describe(Fields& fields);
};

struct AppConfigAdNetwork {
    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    AppConfigAdNetworkSettings settings;

    void Describe(Fields& fields);
};

struct AppConfigAdPriorities {
    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    std::vector<int> ad_networks;

    void Describe(Fields& fields);
};

/// The impression rate of each ad format in one country.
struct AppConfigAdImpressionRate {
    std::string country;
    double interstitial = 0;
    double interstitial_video = 0;
    /// "static" in the JSON.
    double static_image = 0;
    double video = 0;
    double banner = 0;
    double more_apps = 0;
    double panel = 0;
    double playable = 0;

    void Describe(Fields& fields);
};

struct AppConfigSettingsAdImpressionRateByNetwork {
    // Starts at -1, not at 0 like the other ids, so an entry without the key can't be taken for
    // service 0.
    int ad_service_id = -1;
    // Nothing here orders the rows or keeps two of them from naming the same country.
    std::vector<AppConfigAdImpressionRate> rates_by_country;

    void Describe(Fields& fields);
};

}  // namespace sdk::inline core
