/*
 * Completes an event's address with the platform, bundle id and app version, then sends it without
 * waiting for the answer. Nothing is sent while the settings are absent or the tracker is off.
 */
#include "sdk/ads/core/StatsTracker.h"

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Uri.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/debug/SDKDebug.h"
#include "sdk/core/utils/SystemUtils.h"

namespace sdk::inline ads {

void StatsTracker::CallUrl(std::string url) {
    if (!AppConfig::settings() || !AppConfig::settings()->ad_tracker_enabled) return;
    const Uri::Parameters about = {
        {"&platform=", AppConfig::platform_name()},
        {"&bundle_id=", SystemUtils::GetBundleID()},
        {"&app_version=", Settings::Get("app_version")},
    };
    // The names bring their own `&`, so the caller's address must already have its query begun.
    // Only the values are escaped.
    for (const auto& [name, value] : about) {
        // One that the address already has counts only after its first character.
        if (url.find(name, 1) == std::string::npos) url += name + Uri::Escape(value);
    }
    SDKDebug::Log(ServiceName::StatsTracker, fmt::format("StatsTracker CallUrl (url: {})", url));
    // The callback holds its own copy of the address, as it may run after this function has
    // returned.
    Http::Send({.url = url}, [url](const HttpResponse& response) {
        if (!response.Succeeded()) Log::Info("Error while requesting url: {} with error: {}", url, response.error);
    });
}

}  // namespace sdk::inline ads
