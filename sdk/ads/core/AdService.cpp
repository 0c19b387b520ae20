/*
 * Holds what the network adapters share: the bookkeeping of a running ad, the lookup of units by
 * key and type, and the reporting of events. ShowAd notes the ad and its start, Update counts down
 * while it shows, and AdCompleted decides whether it counts as completed and tells the listeners.
 * TrackEvent first updates the run's counters, then reports to the analytics trackers and to the
 * layer's own tracker address. Limits and rates come from the configuration data.
 */
#include "sdk/ads/core/AdService.h"

#include "engine/core/WallClock.h"
#include "engine/platform/Uri.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/core/StatsTracker.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/utils/TimeUtils.h"

namespace sdk::inline ads {

namespace {

// An unset key matches every unit of the type.
bool Matches(const AdData& ad, AdService::Key key, std::string_view type) {
    return ad.type == type && (!key || ad.key == *key);
}

}  // namespace

void AdService::SetData(const AppConfigAdNetwork& data) {
    title = data.title;
    settings = data.settings;
    test_mode = settings.test_mode > 0;
}

bool AdService::ShowAd(AdData& ad) {
    // Restarts the countdown that Update runs. The state is not set here, and the countdown stands
    // still until it becomes STATE_SHOWING_AD.
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_show_start = WallClock::UtcNow();
    ad_showing = &ad;
    location_showing = ad.ad_location;
    return true;
}

bool AdService::ShowInGameAd(AdData& ad, const AdShowParameters&) {
    ShowAd(ad);
    return true;
}

void AdService::Update() {
    if (state != STATE_SHOWING_AD) return;
    ad_failed_timeout -= TimeUtils::capped_unscaled_delta_time();
    // An ad whose end is not reported in time is ended as completed, so the layer cannot stay
    // stuck in it. AdCompleted leaves the showing state, so this happens once for an ad.
    if (ad_failed_timeout <= 0) AdCompleted(true);
}

void AdService::AdCompleted(bool completed) {
    // The state and the result are set before the event is raised, so listeners find the adapter
    // ready and `ad_completed` up to date.
    state = STATE_ENABLED;
    // A network may report an error before anything was shown.
    const bool stayedLong =
        ad_showing && (WallClock::UtcNow() - ad_show_start).TotalSeconds() > AppConfig::settings()->ad_reward_time;
    // Staying longer than the reward time also earns completion. With a reward time of 20 seconds,
    // an ad reported as not completed counts after 25 seconds, but not after exactly 20.
    ad_completed = completed || stayedLong;
    if (ad_showing) AdServices::OnAdEnded().Raise(*this, *ad_showing);
}

// AdData::SetAdService copies this limit into the unit, so SetData must come before the units are
// bound. The -1 for other types means no limit to AdData::CanLoadAd.
int AdService::MaxAttempts(std::string_view type) const {
    if (type == AdData::TYPE_INTERSTITIAL) return settings.max_interstitial_attempts;
    if (type == AdData::TYPE_INTERSTITIAL_VIDEO) return settings.max_interstitial_video_attempts;
    if (type == AdData::TYPE_VIDEO) return settings.max_rewarded_video_attempts;
    if (type == AdData::TYPE_PANEL) return settings.max_panel_attempts;
    if (type == AdData::TYPE_BANNER) return settings.max_banner_attempts;
    return type == AdData::TYPE_IN_GAME ? settings.max_in_game_attempts : -1;
}

int AdService::GetAdState(Key key, std::string_view type) const {
    // If several units match, the first one bound answers for them; -1 says that there is none.
    const auto found = std::ranges::find_if(ads, [&](const AdData* ad) { return Matches(*ad, key, type); });
    return found == ads.end() ? -1 : (*found)->state;
}

void AdService::TrackEvent(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                           const std::optional<ImpressionData>& impression_data, bool track_to_third_parties) const {
    if (event_type == EVENT_REQUEST && !AppConfig::settings()->ad_requests_tracker_enabled) return;
    if (event_type.empty() || ad_type.empty() || title.empty()) return;
    // Must come before the address is built, so that `ad_count` includes the ad being reported.
    UpdateSessionAdStats(event_type, ad_type);
    AnalyticsHelper::IncreaseAdImpressionCounter();
    if (track_to_third_parties) {
        AnalyticsHelper::TrackAdImpressions(title, event_type, location, ad_type, impression_data,
                                            AnalyticsHelper::ALL_TRACKERS);
    }
    // Sent whether or not third parties are told.
    StatsTracker::CallUrl(TrackerAddress(event_type, location, ad_type, impression_data));
}

void AdService::UpdateSessionAdStats(std::string_view event_type, std::string_view ad_type) {
    if (event_type != EVENT_SHOW) return;
    AdServices::Shown& shown = AdServices::shown();
    // Each comparison adds 1 or 0. A rewarded video followed by a playable raises both of their
    // counters, but the total only by 1, since a playable is not full-screen.
    shown.interstitials_shown += ad_type == AdData::TYPE_INTERSTITIAL;
    shown.interstitial_videos_shown += ad_type == AdData::TYPE_INTERSTITIAL_VIDEO;
    shown.rewarded_videos_shown += ad_type == AdData::TYPE_VIDEO;
    shown.playables_shown += ad_type == AdData::TYPE_PLAYABLE;
    shown.in_game_ads_shown += ad_type == AdData::TYPE_IN_GAME;
    shown.total_shown += AdData::IsFullScreen(ad_type);
}

std::optional<double> AdService::TryGetImpressionRate(std::string_view ad_type) const {
    using Rate = AppConfigAdImpressionRate;
    // Pairs each type with the field that holds its rate. A type not listed, such as in-game, has
    // no rate, and neither has any type while the adapter has no rates; a configured rate of zero
    // is still returned as a value.
    static constexpr std::pair<std::string_view, double Rate::*> RATES[] = {
        {AdData::TYPE_INTERSTITIAL, &Rate::interstitial},
        {AdData::TYPE_INTERSTITIAL_VIDEO, &Rate::interstitial_video},
        {AdData::TYPE_STATIC, &Rate::static_image},
        {AdData::TYPE_VIDEO, &Rate::video},
        {AdData::TYPE_BANNER, &Rate::banner},
        {AdData::TYPE_MORE_APPS, &Rate::more_apps},
        {AdData::TYPE_PANEL, &Rate::panel},
        {AdData::TYPE_PLAYABLE, &Rate::playable},
    };
    for (const auto& [type, rate] : RATES) {
        if (ad_impression_rate && type == ad_type) return (*ad_impression_rate).*rate;
    }
    return std::nullopt;
}

std::optional<ImpressionData> AdService::ImpressionAtRate(std::string_view ad_type, std::string_view platform) const {
    const auto rate = TryGetImpressionRate(ad_type);
    if (!rate) return std::nullopt;
    return ImpressionData{
        .ad_platform = std::string(platform), .ad_format = std::string(ad_type), .currency = "USD", .value = rate};
}

void AdService::TrackAdLoad(const AdData* ad, std::string_view reason) const {
    if (ad) AdServices::OnAdLoadTracked().Raise(*this, *ad, reason);
}

const std::string& AdService::ForAge(const std::string& key, const std::string& key_no_comp) {
    // Returns a reference to one of the arguments, so both strings must outlive the result.
    return PrivacySettings::age_over_kids_protection_limit() ? key_no_comp : key;
}

// Applies one of the unit's own state changes, such as `&AdData::SetLoaded`, to every match and
// not just the first.
void AdService::ForUnits(Key key, std::string_view type, void (AdData::*change)()) {
    for (AdData* ad : ads) {
        if (Matches(*ad, key, type)) (ad->*change)();
    }
}

std::string AdService::TrackerAddress(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                                      const std::optional<ImpressionData>& impression_data) const {
    // The texts come from the remote configuration, and must not be able to add parameters of their own.
    std::string url =
        fmt::format("{}?action={}&ad_network={}&ad_network_id={}&ad_type={}", AppConfig::settings()->ad_tracker_link,
                    event_type, Uri::Escape(title), service_id, Uri::Escape(ad_type));
    if (event_type == EVENT_SHOW) {
        // Ads that are not full-screen send 0, as the total does not count them.
        url += fmt::format("&ad_count={}", AdData::IsFullScreen(ad_type) ? AdServices::shown().total_shown : 0);
    }
    if (event_type == EVENT_SHOW || event_type == EVENT_CLICK || event_type == EVENT_FINISHED) {
        AnalyticsHelper::AppendAdSourceParameterToURL(url, impression_data);
    }
    if (location) {
        // A location passed in must already have its unit, whose `key` is sent whatever the user's
        // age.
        url += fmt::format("&ad_id={}&ad_key={}&ad_location={}&ad_campaign_id={}", location->ad_id,
                           Uri::Escape(location->ad->key), Uri::Escape(location->keyword), location->campaign_id);
    }
    return url;
}

}  // namespace sdk::inline ads
