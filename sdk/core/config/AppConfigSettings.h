/*
 * Records for the `settings` part of the configuration and its A/B tests, filled by the Describe
 * methods. The initializers are the fallback: a key that the JSON lacks leaves them as they stand,
 * so changing one changes the outcome for shorter configurations. Switches start off and numbers
 * at 0, except ad_reward_time, analytics_gate_track_amount and unscaled_delta_time_cap. A new
 * setting needs a member here and a line in AppConfigSettings::Describe.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/core/config/AppConfigAds.h"

namespace sdk::inline core {

struct AppConfigABTestVariant {
    int variant_id = 0;
    /// Handed to the game unparsed.
    std::string parameters;

    void Describe(Fields& fields);
};

// A test without a percentage gets 0, a share of nobody.
struct AppConfigABTest {
    int test_id = 0;
    /// The share of eligible users, as a fraction of 1.
    double percentage = 0;
    /// "ALL", or country codes separated by ';'.
    std::string enabled_countries;
    // Empty when the key is absent, so check the size before picking a variant.
    std::vector<AppConfigABTestVariant> variants;

    void Describe(Fields& fields);
};

struct AppConfigABTests {
    /// Takes no part in the assignment.
    std::string enabled_countries;
    std::vector<AppConfigABTest> tests;

    void Describe(Fields& fields);
};

/// The configuration's flat `settings`. Keys that nothing reads have no field.
struct AppConfigSettings {
    // Ads. Delays and times are in seconds.
    bool ads_enabled = false;
    bool rewarded_ads_enabled = false;
    bool interstitial_ads_enabled = false;
    int first_ad_delay = 0;
    int next_ad_delay = 0;
    int forced_video_ad_interval = 0;
    std::vector<AppConfigAdPriorities> ad_priorities;
    std::vector<AppConfigSettingsAdImpressionRateByNetwork> ad_rates_by_ad_network;
    // A float, while the delays above are whole seconds, so 7.5 is possible here.
    float ad_reward_time = 10;
    std::string ad_tracker_link;
    bool ad_requests_tracker_enabled = false;
    bool ad_tracker_enabled = false;
    std::string ad_quality_app_key;
    bool kid_safe_ads_skipable_ads = false;

    // The maker's own ad client.
    bool orva_ads_debug_enabled = false;
    int orva_ads_cache_idle_timeout = 0;
    int orva_ads_cache_failed_timeout = 0;
    int orva_ads_cache_handle_timeout = 0;
    int orva_ads_connection_timeout = 0;
    std::string orva_ads_vast_url;
    int orva_ads_cache_static_limit = 0;
    int orva_ads_cache_video_limit = 0;
    int orva_ads_cache_panel_limit = 0;
    bool orva_ads_auto_cache_static_enabled = false;
    bool orva_ads_auto_cache_video_enabled = false;
    bool orva_ads_auto_cache_panel_enabled = false;
    std::string orva_ads_install_tracking_url;
    bool orva_ads_closable_video_enabled = false;
    int orva_ads_video_interstitial_duration = 0;
    // Eighteen fields start here, in six groups of three, each in the order campaign, creative,
    // game: capping switches, in-a-row switches, per-session switches, by-ad-type switches,
    // in-a-row limits and plain limits.
    bool orva_ads_capping_campaign_capping_enabled = false;
    bool orva_ads_capping_creative_capping_enabled = false;
    bool orva_ads_capping_game_capping_enabled = false;
    bool orva_ads_campaigns_in_a_row_capping_enabled = false;
    bool orva_ads_capping_creative_in_a_row_capping_enabled = false;
    bool orva_ads_capping_game_in_a_row_capping_enabled = false;
    bool orva_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool orva_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool orva_ads_capping_max_game_per_session_capping_enabled = false;
    bool orva_ads_capping_campaigns_capped_by_ad_type = false;
    bool orva_ads_capping_creatives_capped_by_ad_type = false;
    bool orva_ads_capping_games_by_ad_type = false;
    // The limits are read independently of the switches above: a configuration that turns a switch
    // on without giving its limit leaves that limit at 0.
    int orva_ads_capping_limit_campaigns_in_a_row = 0;
    int orva_ads_capping_limit_creatives_in_a_row = 0;
    int orva_ads_capping_limit_games_in_row = 0;
    int orva_ads_capping_by_campaign_limit = 0;
    int orva_ads_capping_by_creative_limit = 0;
    int orva_ads_capping_by_game_limit = 0;
    bool orva_ads_attribution_enabled = false;
    bool orva_ads_queue_enabled = false;
    int orva_ads_queue_limit = 0;

    // Privacy, analytics and consent. Country lists are separated by ';'.
    std::string privacy_policy_link;
    bool allow_webview_navigation = false;
    bool override_privacy_comp = false;
    bool override_data_settings = false;
    bool override_age_settings = false;
    std::string attribution_api_key;
    /// Never to be logged.
    std::string attribution_api_secret;
    bool analytics_gate_disabled = false;
    // Separate from the switch above: both can be set at once, and neither changes the other here.
    std::string analytics_gate_disabled_countries;
    double analytics_gate_track_amount = 1;
    std::string consent_form_enabled_countries;
    std::string consent_app_key;

    // The rest.
    std::string club_data_url_v2;
    std::string club_test_data_url_v2;
    // Held by value, so it is there even without the key, with an empty list of tests.
    AppConfigABTests ab_tests;
    float unscaled_delta_time_cap = 5;

    void Describe(Fields& fields);
};

}  // namespace sdk::inline core
