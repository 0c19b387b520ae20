#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/core/AdLocation.h"

namespace sdk::inline ads {

/// What one showing of an ad earned, as far as its network tells.
struct ImpressionData {
    std::string impression_id;
    std::string ad_placement;
    /// The network's name.
    std::string ad_platform;
    /// Who filled the ad.
    std::string ad_source;
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    std::optional<double> value;
};

/// Passes each shown ad on to the analytics connectors, which listen from their start-up hooks.
class AnalyticsHelper {
public:
    /// Bits, to be combined.
    enum Trackers { app_analytics = 1, attribution = 2, orvapulse = 4, ALL_TRACKERS = 7 };

    /// Counts every tracked ad event, whatever its name says.
    static constexpr std::string_view TOTAL_ADS_SHOWED_SAVE_KEY = "total_ads_finished";

    struct Impression {
        std::string_view ad_network_title;
        std::string_view ad_type;
        std::string ad_impression_count;
        AdLocationKeyword keyword;
        std::optional<ImpressionData> impression_data;
    };

    class IOnTrackAdImpressionEvent {
    public:
        virtual ~IOnTrackAdImpressionEvent() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdImpressionEvent(const Impression& impression) = 0;
    };

    class IOnTrackAdDayImpressionEvents {
    public:
        virtual ~IOnTrackAdDayImpressionEvents() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdDayImpressionEvents(int days_since_install, const Impression& impression) = 0;
    };

    static std::vector<std::unique_ptr<IOnTrackAdImpressionEvent>>& onTrackAdImpressionEvents();
    static std::vector<std::unique_ptr<IOnTrackAdDayImpressionEvents>>& onTrackAdDayImpressionEvents();

    static void IncreaseAdImpressionCounter();
    /// Only the show of anything but a panel is passed on. Never throws.
    static void TrackAdImpressions(std::string_view ad_network_title, std::string_view ad_event_type,
                                   const AdLocation* ad_location, std::string_view ad_type,
                                   const std::optional<ImpressionData>& impression_data, Trackers trackers);

    static void AppendAdSourceParameterToURL(std::string& url, const std::optional<ImpressionData>& impression_data);
    /// What must come before one more parameter.
    static std::string_view GetStartOfQueryParameter(std::string_view url);
};

}  // namespace sdk::inline ads
