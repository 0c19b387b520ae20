/*
 * Moves an ad unit between empty, loading and loaded, and sets the timer that AdInventory::Preload
 * counts down. That one timer is both the deadline of a load and the wait before a retry.
 */
#include "sdk/ads/core/AdData.h"

#include "engine/core/Time.h"
#include "sdk/ads/core/AdService.h"

namespace sdk::inline ads {

namespace {

constexpr double LOAD_TIMEOUT = 10;
/// Beyond this the delay, years by then, would overflow.
constexpr int MOST_DOUBLINGS = 28;

int MillisecondsSince(double start) {
    return FloorToInt((Time::Real() - start) * 1000);
}

}  // namespace

int AdData::GetTimeoutLenght(int iteration) {
    return iteration <= 0 ? 0 : DEFAULT_TIMEOUT_LENGHT << std::min(iteration - 1, MOST_DOUBLINGS);
}

void AdData::SetAdService(AdService& service) {
    ad_service = &service;
    max_attempts = service.MaxAttempts(type);
    // Binding the same unit again must not list it twice.
    if (std::ranges::find(service.ads, this) == service.ads.end()) service.ads.push_back(this);
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    preload_timeout = LOAD_TIMEOUT;
    load_start = Time::Real();
}

void AdData::SetLoaded() {
    state = STATE_LOADED;
    // The next SetEmpty raises this to 0, which means no wait; a failure after that waits 3
    // seconds, the next 6.
    attempt = -1;
    load_time = MillisecondsSince(load_start);
}

void AdData::SetEmpty() {
    state = STATE_EMPTY;
    preload_timeout = GetTimeoutLenght(++attempt);
    load_time = MillisecondsSince(load_start);
}

bool AdData::IsAvailable() const {
    // A cached ad counts even while the state is empty or loading, but no ad counts while its
    // adapter is in another state than enabled.
    return (state == STATE_LOADED || is_ad_cached) && ad_service && ad_service->state == AdService::STATE_ENABLED;
}

}  // namespace sdk::inline ads
