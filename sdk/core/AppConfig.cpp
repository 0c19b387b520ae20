/*
 * Fetches the configuration through a chain of fallbacks and hands out its records. `Init` builds
 * both addresses and starts the first request; `Update` counts frame time and passes an ended
 * request to `TakeUpResponse`. Usable data goes to `InitData`, and anything else to
 * `FailedToLoad`, which tries the next address, then the cache, then the embedded copy. When all
 * fail, the state becomes STATE_FAILED and `Update` starts over after a pause.
 */
#include "sdk/core/AppConfig.h"

#include <array>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Uri.h"
#include "sdk/core/ABTesting.h"
#include "sdk/core/config/AppConfigFiles.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/utils/GeneratorConstants.h"
#include "sdk/core/utils/SystemUtils.h"
#include "sdk/core/utils/TimeUtils.h"

namespace sdk::inline core {
namespace {

/// The bundle-id prefix of each account, by its number.
constexpr std::array<std::string_view, 4> ACCOUNT_PREFIXES = {"com.orvanta.app", "com.pebblin", "com.korvex",
                                                              "games.lumora"};
constexpr std::string_view BUNDLE_ID_POSTFIX_FREE = ".free";

struct State {
    int state = AppConfig::STATE_LOADING;
    // Set only by `InitData`. The record accessors return pointers into it.
    std::optional<AppConfigData> applied;
    bool usingEmbedded = false;

    std::array<std::string, 2> urls;
    // The address being tried. It stands one past the end while the cache and the embedded copy
    // are tried.
    std::size_t urlIndex = 0;
    /// The request under way. Once a configuration is applied there is none, so nothing can fail any more.
    std::optional<HttpCall> loader;
    bool isOffline = false;
    // Seconds of capped frame time that the present request has had; `LoadConfig` sets it back to
    // zero for each address.
    double loadTime = 0;
    double retryTimeout = 0;
    // Real time at `Init`, so the tracked duration includes failed addresses and the pauses
    // between rounds.
    double startTime = 0;

    Event<int> onStateChanged;
    Event<> onConfigInitialized;
    Event<const std::string&, int> onConfigLoadTracked;
};

std::string AddressAt(const std::string& endpoint) {
    if (endpoint.empty()) return "";
    Uri::Parameters query = {{"lang", SystemUtils::GetSystemLanguageISOCode()}};
    // The id "0" counts as none and is left out of the query.
    if (const std::string& id = AppConfig::production_app_id(); id != "0") query.emplace_back("production_app_id", id);
    // Nothing is put between endpoint and bundle id, so the endpoint must end with its own
    // separator.
    return fmt::format("{}{}.{}.json?{}", endpoint, SystemUtils::GetBundleID(), AppConfig::platform_name(),
                       Uri::BuildQuery(query));
}

void LoadConfig(State& state) {
    const std::string& url = state.urls[state.urlIndex];
    const std::optional<Uri> uri = Uri::Parse(url);
    AppConfig::SetState(AppConfig::STATE_LOADING);
    state.loadTime = 0;
    // A loopback address needs no network and is tried without one. An address that cannot be
    // parsed is not marked offline either; it is left to the request itself to end.
    state.isOffline = uri && !uri->IsLoopback() && !Device::HasNetwork();
    Log::Info("Loading config: {}", url);
    // The request is made even when offline, because `RequestHasEnded` is true only while there is
    // a loader.
    state.loader.emplace(HttpRequest{.url = url});
}

void InitData(State& state, AppConfigData data, const std::string& source) {
    // This comes first because `AssignTest` reads the settings and the country through
    // `AppConfig`, which gives null until the data is in place.
    const AppConfigData& config = state.applied.emplace(std::move(data));
    // A damaged saved value in one of these must not leave everything else waiting for the configuration.
    Guarded(ABTesting::AssignTest);
    Guarded(PrivacySettings::Init);
    state.onConfigInitialized.Raise();

    Log::Info("Config loaded: {}", config.info.bundle_id);
    Log::Info("App config rewarded_ads_enabled: {}", Strings::FormatBool(config.settings.rewarded_ads_enabled));
    Log::Info("App config interstitial_ads_enabled: {}", Strings::FormatBool(config.settings.interstitial_ads_enabled));
    Log::Info("Config loaded from: {}", source);
    state.onConfigLoadTracked.Raise(source, static_cast<int>((Time::Real() - state.startTime) * 1000));
}

void FailedToLoad(State& state) {
    Log::Info("Config failed to load");
    // With two addresses, the first failure moves the index from 0 to 1 and loads again; the
    // second makes it 2 and falls through to the local copies.
    if (++state.urlIndex < state.urls.size()) return LoadConfig(state);

    if (std::optional<AppConfigData> cached = AppConfigFiles::ReadCache()) {
        InitData(state, std::move(*cached), "cached");
    } else if (std::optional<AppConfigData> embedded = AppConfigFiles::ReadEmbedded()) {
        // The embedded copy cannot know the user's country. With "XX", tests for "ALL" still
        // match, while those listing only real countries do not.
        embedded->info.country = "XX";
        state.usingEmbedded = true;
        InitData(state, std::move(*embedded), "embedded");
    } else {
        // The next round begins at the first address again, once `Update` has counted the pause
        // down.
        state.urlIndex = 0;
        state.retryTimeout = AppConfig::CONFIG_LOAD_TIMEOUT;
        AppConfig::SetState(AppConfig::STATE_FAILED);
    }
}

bool RequestHasEnded(const State& state) {
    return state.loader &&
           (state.loader->IsDone() || state.isOffline || state.loadTime >= AppConfig::CONFIG_LOAD_TIMEOUT);
}

void TakeUpResponse(State& state) {
    // The loader is emptied before anything else, since `FailedToLoad` may put the next request
    // there; clearing it afterwards would drop that one.
    const HttpCall call = *std::exchange(state.loader, std::nullopt);
    std::optional<AppConfigData> data;
    // `IsDone` is asked again because a timeout or a missing network also ends the wait, and then
    // there may be no response to read. A body that cannot be parsed counts as a failure like any
    // other.
    if (call.IsDone() && call.Response().Succeeded()) data = AppConfigFiles::Parse(call.Response().body);
    if (!data) return FailedToLoad(state);

    // The cache is written before `InitData`, which moves the data away.
    AppConfigFiles::WriteConfigToFile(call.Response().body, *data);
    InitData(state, std::move(*data), state.urls[state.urlIndex]);
}

// Picks one record of the applied configuration by member pointer, or gives null before there is
// one.
template <class T>
const T* Applied(T AppConfigData::* record) {
    const std::optional<AppConfigData>& applied = Global<State>().applied;
    return applied ? &(*applied.*record) : nullptr;
}

}  // namespace

void AppConfig::Init() {
    State& state = Global<State>();
    if (Strings::Contains(SystemUtils::GetBundleID(), ".")) Log::Info("Bundle ID postfix: {}", bundle_id_postfix());
    // No configuration is applied yet, so the addresses carry the build's production id. They are
    // not built again for later rounds.
    state.urls = {AddressAt(Settings::Get("config_url_1")), AddressAt(Settings::Get("config_url_2"))};
    state.startTime = Time::Real();
    LoadConfig(state);
}

void AppConfig::Update() {
    State& state = Global<State>();
    const double elapsed = TimeUtils::capped_unscaled_delta_time();
    // Once a configuration is applied, a STATE_FAILED set from elsewhere does not start the
    // loading again.
    if (state.state == STATE_FAILED && !state.applied) {
        state.retryTimeout -= elapsed;
        if (state.retryTimeout <= 0) LoadConfig(state);
    } else if (state.state == STATE_LOADING) {
        // The state can still be STATE_LOADING after a configuration is applied, but then there is
        // no loader and the loop does not run. Each round takes one loader away and at most starts
        // the next address, with its time at zero, so the loop ends.
        state.loadTime += elapsed;
        // An endpoint that fails at once costs no frame.
        while (RequestHasEnded(state)) TakeUpResponse(state);
    }
}

int AppConfig::state() {
    return Global<State>().state;
}

void AppConfig::SetState(int state) {
    if (std::exchange(Global<State>().state, state) != state) OnStateChanged().Raise(state);
}

Event<int>& AppConfig::OnStateChanged() {
    return Global<State>().onStateChanged;
}

Event<>& AppConfig::OnConfigInitialized() {
    return Global<State>().onConfigInitialized;
}

Event<const std::string&, int>& AppConfig::OnConfigLoadTracked() {
    return Global<State>().onConfigLoadTracked;
}

const AppConfigInfo* AppConfig::info() {
    return Applied(&AppConfigData::info);
}

const AppConfigSettings* AppConfig::settings() {
    return Applied(&AppConfigData::settings);
}

const std::vector<AppConfigLocation>* AppConfig::ads() {
    return Applied(&AppConfigData::ads);
}

const std::vector<AppConfigAdNetwork>* AppConfig::ad_networks() {
    return Applied(&AppConfigData::ad_networks);
}

bool AppConfig::using_embeded_config() {
    return Global<State>().usingEmbedded;
}

std::string AppConfig::platform_name() {
    return PlatformUtils::GetCurrentPlatformName();
}

int AppConfig::account() {
    const std::string bundleId = SystemUtils::GetBundleID();
    for (std::size_t account = 0; account < ACCOUNT_PREFIXES.size(); ++account) {
        // The position in the array is the account number, so its order must match the ACCOUNT
        // constants. An id with none of the prefixes falls to account 0.
        if (bundleId.starts_with(ACCOUNT_PREFIXES[account])) return static_cast<int>(account);
    }
    return ACCOUNT_ORVANTA;
}

std::string AppConfig::bundle_id_postfix() {
    const std::string bundleId = SystemUtils::GetBundleID();
    const std::size_t dot = bundleId.rfind('.');
    // "com.studio.puzzle" gives ".puzzle"; an id without a dot gives ".free".
    return dot == std::string::npos ? std::string(BUNDLE_ID_POSTFIX_FREE) : bundleId.substr(dot);
}

const std::string& AppConfig::production_app_id() {
    return info() ? info()->production_app_id : GeneratorConstants::PRODUCTION_APP_ID();
}

const std::string& AppConfig::app_id() {
    return GeneratorConstants::APP_ID();
}

}  // namespace sdk::inline core
