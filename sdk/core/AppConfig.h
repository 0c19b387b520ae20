#pragma once

#include "engine/core/Event.h"
#include "sdk/core/config/AppConfigData.h"

namespace sdk::inline core {

/// The remote app configuration. It is applied once a run, from the first of these that can be used: the two endpoints,
/// the cache of an earlier run, the copy embedded in the content. Main thread only.
class AppConfig {
public:
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;

    static constexpr int ACCOUNT_ORVANTA = 0;
    static constexpr int ACCOUNT_PEBBLIN = 1;
    static constexpr int ACCOUNT_KORVEX = 2;
    static constexpr int ACCOUNT_LUMORA = 3;

    /// Seconds of frame time: both the wait for an endpoint and the pause before starting over.
    static constexpr double CONFIG_LOAD_TIMEOUT = 30;
    static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";
    static constexpr std::string_view CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr std::string_view CONFIG_FILE_NAME_XML = "app_config.xml";
    static constexpr std::string_view CONFIG_FILE_NAME_ANDROID = "app_config.android";

    /// Starts loading. Nothing is applied before the first `Update`.
    static void Init();
    static void Update();

    /// The loader never sets STATE_LOADED: the ad-quality hook does, some time after `OnConfigInitialized`.
    static int state();
    static void SetState(int state);
    /// Raised only by a real change.
    static Event<int>& OnStateChanged();
    /// Raised once a configuration is applied, the A/B test assigned and the privacy state initialised.
    static Event<>& OnConfigInitialized();
    /// For the analytics client: where the configuration came from ("cached", "embedded" or the address), and the
    /// milliseconds that it took.
    static Event<const std::string&, int>& OnConfigLoadTracked();

    /// The applied records; null until there are any.
    static const AppConfigInfo* info();
    static const AppConfigSettings* settings();
    static const std::vector<AppConfigLocation>* ads();
    static const std::vector<AppConfigAdNetwork>* ad_networks();
    static bool using_embeded_config();

    static std::string platform_name();
    /// One of the ACCOUNT constants, by the bundle id's prefix.
    static int account();
    /// The bundle id from its last '.' on.
    static std::string bundle_id_postfix();
    /// The configuration's once one is applied, the build's until then.
    static const std::string& production_app_id();
    static const std::string& app_id();
};

}  // namespace sdk::inline core
