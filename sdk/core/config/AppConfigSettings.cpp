/*
 * Binds the keys of the configuration's `settings` object, and of the A/B tests inside it, to
 * members. Each line pairs a key's text with the member of the same name; the compiler checks the
 * member but not the text. A misspelt key simply counts as absent, and the member keeps its
 * default without an error. The nesting runs from the settings through ab_tests and its tests down
 * to the variants, while ad priorities and impression rates use structs described with the ads.
 */
#include "sdk/core/config/AppConfigSettings.h"

#include "engine/content/Fields.h"

namespace sdk::inline core {

void AppConfigABTestVariant::Describe(Fields& fields) {
    fields.Optional("variant_id", variant_id);
    // Read as one string, so JSON inside it has to be written as an escaped string:
    // `"{\"speed\":2}"` arrives as `{"speed":2}`.
    fields.Optional("parameters", parameters);
}

void AppConfigABTest::Describe(Fields& fields) {
    fields.Optional("test_id", test_id);
    // A fraction in spite of the key: 0.25 is a quarter of the eligible users, and 25 would be far
    // beyond the whole.
    fields.Optional("percentage", percentage);
    fields.Optional("enabled_countries", enabled_countries);
    fields.Optional("variants", variants);
}

void AppConfigABTests::Describe(Fields& fields) {
    // The same key as in each test, but bound to a separate member; neither value is copied into
    // the other here.
    fields.Optional("enabled_countries", enabled_countries);
    fields.Optional("tests", tests);
}

void AppConfigSettings::Describe(Fields& fields) {
    // These three switches start false, so a settings object without them leaves ads, rewarded ads
    // and interstitials off.
    fields.Optional("ads_enabled", ads_enabled);
    fields.Optional("rewarded_ads_enabled", rewarded_ads_enabled);
    fields.Optional("interstitial_ads_enabled", interstitial_ads_enabled);
    fields.Optional("first_ad_delay", first_ad_delay);
    fields.Optional("next_ad_delay", next_ad_delay);
    fields.Optional("forced_video_ad_interval", forced_video_ad_interval);
    fields.Optional("ad_priorities", ad_priorities);
    fields.Optional("ad_rates_by_ad_network", ad_rates_by_ad_network);
    // Without the key the time is 10 seconds, not 0 as for the delays above.
    fields.Optional("ad_reward_time", ad_reward_time);
    fields.Optional("ad_tracker_link", ad_tracker_link);
    fields.Optional("ad_requests_tracker_enabled", ad_requests_tracker_enabled);
    fields.Optional("ad_tracker_enabled", ad_tracker_enabled);
    fields.Optional("ad_quality_app_key", ad_quality_app_key);
    fields.Optional("kid_safe_ads_skipable_ads", kid_safe_ads_skipable_ads);
    fields.Optional("orva_ads_debug_enabled", orva_ads_debug_enabled);
    fields.Optional("orva_ads_cache_idle_timeout", orva_ads_cache_idle_timeout);
    fields.Optional("orva_ads_cache_failed_timeout", orva_ads_cache_failed_timeout);
    fields.Optional("orva_ads_cache_handle_timeout", orva_ads_cache_handle_timeout);
    fields.Optional("orva_ads_connection_timeout", orva_ads_connection_timeout);
    fields.Optional("orva_ads_vast_url", orva_ads_vast_url);
    fields.Optional("orva_ads_cache_static_limit", orva_ads_cache_static_limit);
    fields.Optional("orva_ads_cache_video_limit", orva_ads_cache_video_limit);
    fields.Optional("orva_ads_cache_panel_limit", orva_ads_cache_panel_limit);
    fields.Optional("orva_ads_auto_cache_static_enabled", orva_ads_auto_cache_static_enabled);
    fields.Optional("orva_ads_auto_cache_video_enabled", orva_ads_auto_cache_video_enabled);
    fields.Optional("orva_ads_auto_cache_panel_enabled", orva_ads_auto_cache_panel_enabled);
    fields.Optional("orva_ads_install_tracking_url", orva_ads_install_tracking_url);
    fields.Optional("orva_ads_closable_video_enabled", orva_ads_closable_video_enabled);
    fields.Optional("orva_ads_video_interstitial_duration", orva_ads_video_interstitial_duration);
    fields.Optional("orva_ads_capping_campaign_capping_enabled", orva_ads_capping_campaign_capping_enabled);
    fields.Optional("orva_ads_capping_creative_capping_enabled", orva_ads_capping_creative_capping_enabled);
    fields.Optional("orva_ads_capping_game_capping_enabled", orva_ads_capping_game_capping_enabled);
    // Has no `capping_` after the prefix, unlike the creative and game keys next to it. The text
    // must stay as the JSON has it, or the switch silently stays false.
    fields.Optional("orva_ads_campaigns_in_a_row_capping_enabled", orva_ads_campaigns_in_a_row_capping_enabled);
    fields.Optional("orva_ads_capping_creative_in_a_row_capping_enabled",
                    orva_ads_capping_creative_in_a_row_capping_enabled);
    fields.Optional("orva_ads_capping_game_in_a_row_capping_enabled", orva_ads_capping_game_in_a_row_capping_enabled);
    fields.Optional("orva_ads_capping_max_campaigns_per_session_capping_enabled",
                    orva_ads_capping_max_campaigns_per_session_capping_enabled);
    fields.Optional("orva_ads_capping_max_creatives_per_session_capping_enabled",
                    orva_ads_capping_max_creatives_per_session_capping_enabled);
    fields.Optional("orva_ads_capping_max_game_per_session_capping_enabled",
                    orva_ads_capping_max_game_per_session_capping_enabled);
    fields.Optional("orva_ads_capping_campaigns_capped_by_ad_type", orva_ads_capping_campaigns_capped_by_ad_type);
    fields.Optional("orva_ads_capping_creatives_capped_by_ad_type", orva_ads_capping_creatives_capped_by_ad_type);
    // Spelled `games_by` where the two lines above have `capped_by`; the match is by exact text.
    fields.Optional("orva_ads_capping_games_by_ad_type", orva_ads_capping_games_by_ad_type);
    fields.Optional("orva_ads_capping_limit_campaigns_in_a_row", orva_ads_capping_limit_campaigns_in_a_row);
    fields.Optional("orva_ads_capping_limit_creatives_in_a_row", orva_ads_capping_limit_creatives_in_a_row);
    // `in_row` here, `in_a_row` for campaigns and creatives. Evening out the names would leave the
    // limit at 0 for JSON that uses this key.
    fields.Optional("orva_ads_capping_limit_games_in_row", orva_ads_capping_limit_games_in_row);
    fields.Optional("orva_ads_capping_by_campaign_limit", orva_ads_capping_by_campaign_limit);
    fields.Optional("orva_ads_capping_by_creative_limit", orva_ads_capping_by_creative_limit);
    fields.Optional("orva_ads_capping_by_game_limit", orva_ads_capping_by_game_limit);
    fields.Optional("orva_ads_attribution_enabled", orva_ads_attribution_enabled);
    fields.Optional("orva_ads_queue_enabled", orva_ads_queue_enabled);
    fields.Optional("orva_ads_queue_limit", orva_ads_queue_limit);
    fields.Optional("privacy_policy_link", privacy_policy_link);
    fields.Optional("allow_webview_navigation", allow_webview_navigation);
    fields.Optional("override_privacy_comp", override_privacy_comp);
    fields.Optional("override_data_settings", override_data_settings);
    fields.Optional("override_age_settings", override_age_settings);
    fields.Optional("attribution_api_key", attribution_api_key);
    // A dump that goes through Describe would include this secret.
    fields.Optional("attribution_api_secret", attribution_api_secret);
    fields.Optional("analytics_gate_disabled", analytics_gate_disabled);
    // One string such as `DE;FR`, not a JSON array; whoever reads the member has to split it.
    fields.Optional("analytics_gate_disabled_countries", analytics_gate_disabled_countries);
    fields.Optional("analytics_gate_track_amount", analytics_gate_track_amount);
    fields.Optional("consent_form_enabled_countries", consent_form_enabled_countries);
    fields.Optional("consent_app_key", consent_app_key);
    // The `_v2` is part of the key; a plain `club_data_url` is ignored as unknown.
    fields.Optional("club_data_url_v2", club_data_url_v2);
    fields.Optional("club_test_data_url_v2", club_test_data_url_v2);
    // An object that holds the list of tests, not the list itself: the tests sit at
    // `settings.ab_tests.tests`.
    fields.Optional("ab_tests", ab_tests);
    fields.Optional("unscaled_delta_time_cap", unscaled_delta_time_cap);
}

}  // namespace sdk::inline core
