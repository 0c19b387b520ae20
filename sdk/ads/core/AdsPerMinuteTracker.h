#pragma once

#include <map>
#include <string>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// Reports, once for each install, how many ads had been watched after 30, 60, 120 and 300 minutes of play. Only
/// installs that it has followed from their first run are tracked.
class AdsPerMinuteTracker {
public:
    static constexpr std::string_view ADS_OVER_TIME_SAVEDATA_KEY = "AdsPerMinute";

    static void Init();
    static void Update();
    /// Also on every pause change: keeps this run's counts.
    static void OnAppQuit() { SaveData(); }
    static void SaveData();
    static bool IsEnabled();

    /// For the mobile analytics connector: an event's name and parameters.
    static Event<const std::string&, const std::map<std::string, int>&>& OnAdsWatched();
};

}  // namespace sdk::inline ads
