#pragma once

#include "engine/platform/Settings.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// The constants of a published build. Those that differ between builds come from the settings.
class GeneratorConstants {
public:
    static constexpr std::string_view SHARED_DATA_NAME = "group.com.orvanta.shared";
    static constexpr std::string_view GENERATOR_NAME = "production";

    static const std::string& PRODUCTION_APP_ID() { return Settings::Get("production_app_id"); }
    static const std::string& APP_ID() { return Settings::Get("app_id"); }
    static const std::string& BRANCH_NAME() { return Settings::Get("branch_name"); }
    static const std::string& COMMIT_ID() { return Settings::Get("commit_id"); }
};

}  // namespace sdk::inline core
