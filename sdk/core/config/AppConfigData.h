#pragma once

#include <string>
#include <vector>

#include "sdk/core/config/AppConfigSettings.h"

namespace sdk::inline core {

struct AppConfigInfo {
    std::string bundle_id;
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    /// As the service determined it for the request; "XX" in the embedded copy.
    std::string country;

    void Describe(Fields& fields);
};

/// The whole configuration. Fields are named as in its JSON; an absent key keeps the default, an unknown one is
/// ignored.
struct AppConfigData {
    AppConfigInfo info;
    std::vector<AppConfigLocation> ads;
    AppConfigSettings settings;
    std::vector<AppConfigAdNetwork> ad_networks;

    void Describe(Fields& fields);
};

}  // namespace sdk::inline core
