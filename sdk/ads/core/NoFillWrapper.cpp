/*
 * Answers false to every show, and logs the lack of an ad at most ten times, with more than
 * `EVENT_TIMEOUT` between two entries.
 */
#include "sdk/ads/core/NoFillWrapper.h"

#include "engine/core/Time.h"

namespace sdk::inline ads {

namespace {

constexpr double EVENT_TIMEOUT = 10;
constexpr int MAX_EVENTS_PER_SESSION = 10;

}  // namespace

NoFillWrapper::NoFillWrapper() : AdService(SERVICE_NO_FILL) {
    title = "NoFill";
    // Enabled here because the inherited `Init` does nothing.
    state = STATE_ENABLED;
}

bool NoFillWrapper::ShowAd(AdData& ad) {
    if (nextEventAvailableAt < Time::Real() && eventsPerSession < MAX_EVENTS_PER_SESSION) {
        Log::Info("NoFillWrapper::ShowAd Tracking event No Fill for '{}' location", ad.ad_location->keyword);
        nextEventAvailableAt = Time::Real() + EVENT_TIMEOUT;
        ++eventsPerSession;
    }
    return false;
}

}  // namespace sdk::inline ads
