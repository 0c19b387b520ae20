/*
 * Hands the show of an ad to the registered connectors and keeps a saved count of ad events.
 * Connectors are owned by two lists in a shared `State`, which the accessors return by reference
 * so that others can add to them. `TrackAdImpressions` filters the event, builds one `Impression`
 * and gives it to `FanOut`, which calls the plain listeners first and then those that want the
 * days since install. The count is only read there; `IncreaseAdImpressionCounter` has to be called
 * separately.
 */
#include "sdk/ads/core/AnalyticsHelper.h"

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Uri.h"
#include "sdk/ads/core/AdService.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline ads {

namespace {

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

struct State {
    std::vector<std::unique_ptr<AnalyticsHelper::IOnTrackAdImpressionEvent>> onImpression;
    std::vector<std::unique_ptr<AnalyticsHelper::IOnTrackAdDayImpressionEvents>> onDayImpression;
};

int EventCount() {
    return Strings::ParseInt(SavedData::GetString(AnalyticsHelper::TOTAL_ADS_SHOWED_SAVE_KEY)).value_or(0);
}

void FanOut(const AnalyticsHelper::Impression& impression, int trackers) {
    // A connector is called only if all its bits are in `trackers`. With 3 (`app_analytics` and
    // `attribution`), a connector of `orvapulse` gives 4 & ~3 = 4 and is left out.
    const auto isWanted = [trackers](const auto& tracker) { return (tracker->GetTracker() & ~trackers) == 0; };
    for (const auto& tracker : Global<State>().onImpression) {
        if (isWanted(tracker)) tracker->TrackAdImpressionEvent(impression);
    }
    const double installed = SavedData::first_launch_timestamp();
    const auto days = static_cast<int>((WallClock::UtcNow().ToUnixSeconds() - installed) / SECONDS_PER_DAY);
    // Without a first launch time the days would be counted from 1970. The cast drops fractions:
    // 36 hours give day 1, and a clock set back by 12 hours still gives day 0, while one set back
    // by a full day or more ends here.
    if (installed <= 0 || days < 0) return;
    for (const auto& tracker : Global<State>().onDayImpression) {
        if (isWanted(tracker)) tracker->TrackAdDayImpressionEvents(days, impression);
    }
}

}  // namespace

std::vector<std::unique_ptr<AnalyticsHelper::IOnTrackAdImpressionEvent>>& AnalyticsHelper::onTrackAdImpressionEvents() {
    return Global<State>().onImpression;
}

std::vector<std::unique_ptr<AnalyticsHelper::IOnTrackAdDayImpressionEvents>>&
AnalyticsHelper::onTrackAdDayImpressionEvents() {
    return Global<State>().onDayImpression;
}

void AnalyticsHelper::IncreaseAdImpressionCounter() {
    SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, EventCount() + 1);
}

void AnalyticsHelper::TrackAdImpressions(std::string_view ad_network_title, std::string_view ad_event_type,
                                         const AdLocation* ad_location, std::string_view ad_type,
                                         const std::optional<ImpressionData>& impression_data, Trackers trackers) {
    if (ad_type == AdData::TYPE_PANEL || ad_event_type != AdService::EVENT_SHOW || !ad_location) return;
    try {
        FanOut({ad_network_title, ad_type, std::to_string(EventCount()), ad_location->keyword, impression_data},
               trackers);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a connector's failure must not disturb the ad
    }
}

void AnalyticsHelper::AppendAdSourceParameterToURL(std::string& url,
                                                   const std::optional<ImpressionData>& impression_data) {
    if (!impression_data || url.empty()) return;
    const std::string& source = impression_data->ad_source;
    // The source is escaped, so that an `&` in a name cannot begin another parameter.
    url +=
        fmt::format("{}ad_source={}", GetStartOfQueryParameter(url), source.empty() ? "unknown" : Uri::Escape(source));
}

std::string_view AnalyticsHelper::GetStartOfQueryParameter(std::string_view url) {
    const auto uri = Uri::Parse(url);
    // An address with the query `x=1` needs `&`, one that ends in a bare `?` needs nothing, and
    // one without a query needs `?`. An address that cannot be parsed gets `&` as well.
    if (!uri || !uri->query.empty()) return "&";
    return url.ends_with('?') ? "" : "?";
}

}  // namespace sdk::inline ads
