/*
 * Binds the JSON keys of the ad part of the configuration to members, with one Describe for each
 * struct. A key that is absent leaves its member at the default from the header, so a partial
 * object is accepted. The types nest: a location holds a list of ads, a network holds one settings
 * object, and a rate table holds rows by country.
 */
#include "sdk/core/config/AppConfigAds.h"

#include "engine/content/Fields.h"

namespace sdk::inline core {

void AppConfigAd::Describe(Fields& fields) {
    fields.Optional("campaign_id", campaign_id);
    fields.Optional("ad_id", ad_id);
    fields.Optional("ad_network_id", ad_network_id);
    fields.Optional("fill_rate", fill_rate);
    fields.Optional("priority", priority);
    fields.Optional("enabled", enabled);
    fields.Optional("key", key);
    fields.Optional("key_no_comp", key_no_comp);
    fields.Optional("type", type);
}

void AppConfigLocation::Describe(Fields& fields) {
    fields.Optional("keyword", keyword);
    fields.Optional("location_id", location_id);
    // A list, though the key is singular.
    fields.Optional("ad", ad);
}

void AppConfigAdNetworkSettings::Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    fields.Optional("key1", key1);
    fields.Optional("key2", key2);
    fields.Optional("key3", key3);
    fields.Optional("key1_no_comp", key1_no_comp);
    fields.Optional("key2_no_comp", key2_no_comp);
    fields.Optional("key3_no_comp", key3_no_comp);
    fields.Optional("test_mode", test_mode);
    fields.Optional("allow_no_comp", allow_no_comp);
    // An attempts key that is absent leaves -1, no limit, while a written 0 arrives as 0.
    fields.Optional("max_interstitial_attempts", max_interstitial_attempts);
    fields.Optional("max_interstitial_video_attempts", max_interstitial_video_attempts);
    fields.Optional("max_rewarded_video_attempts", max_rewarded_video_attempts);
    fields.Optional("max_panel_attempts", max_panel_attempts);
    fields.Optional("max_banner_attempts", max_banner_attempts);
    fields.Optional("max_in_game_attempts", max_in_game_attempts);
}

void AppConfigAdNetwork::Describe(Fields& fields) {
    fields.Optional("ad_network_id", ad_network_id);
    fields.Optional("keyword", keyword);
    fields.Optional("title", title);
    // One nested object. Without the key each setting keeps its own default, so the network is off
    // and its attempts are unlimited.
    fields.Optional("settings", settings);
}

void AppConfigAdPriorities::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("campaign_id", campaign_id);
    fields.Optional("campaign_title", campaign_title);
    fields.Optional("campaign_priority", campaign_priority);
    // Plain numbers here, unlike the key of the same name at the top of the configuration, which
    // holds whole network objects.
    fields.Optional("ad_networks", ad_networks);
}

void AppConfigAdImpressionRate::Describe(Fields& fields) {
    fields.Optional("country", country);
    fields.Optional("interstitial", interstitial);
    fields.Optional("interstitial_video", interstitial_video);
    // The one key here that differs from its member, since `static` is a C++ keyword and can't
    // name one.
    fields.Optional("static", static_image);
    fields.Optional("video", video);
    fields.Optional("banner", banner);
    fields.Optional("more_apps", more_apps);
    fields.Optional("panel", panel);
    fields.Optional("playable", playable);
}

void AppConfigSettingsAdImpressionRateByNetwork::Describe(Fields& fields) {
    fields.Optional("ad_service_id", ad_service_id);
    fields.Optional("rates_by_country", rates_by_country);
}

}  // namespace sdk::inline core
