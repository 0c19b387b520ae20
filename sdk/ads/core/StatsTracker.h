#pragma once

#include <string>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// Reports ad events to the maker's ad tracker.
class StatsTracker {
public:
    /// Adds the app's own parameters and sends a GET, if the tracker is switched on. Only http and https are fetched;
    /// the answer is ignored.
    static void CallUrl(std::string url);
};

}  // namespace sdk::inline ads
