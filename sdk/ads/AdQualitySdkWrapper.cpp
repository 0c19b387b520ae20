/*
 * Hands the app key and a stored user id to the ad-quality service when a configuration arrives,
 * and moves AppConfig from loading to loaded. The callback, on success or failure, and a timer all
 * end in SetAppConfigLoaded, so whichever comes first releases the configuration. The service and
 * the flag are shared through Global; SetSdk has to run before the configuration arrives for the
 * service to be started.
 */
#include "sdk/ads/AdQualitySdkWrapper.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/MainThreadExecutor.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/utils/RandomId.h"

namespace sdk::inline ads {
namespace {

constexpr int USER_ID_LENGTH = 10;

struct State {
    std::unique_ptr<IAdQualitySdk> sdk;
    bool initialized = false;
};

void SetAppConfigLoaded() {
    // Later calls find another state and do nothing, so an answer after the time-out changes
    // nothing.
    if (AppConfig::state() == AppConfig::STATE_LOADING) AppConfig::SetState(AppConfig::STATE_LOADED);
}

Task TimeOut() {
    co_await RealSeconds(AdQualitySdkWrapper::TIMEOUT_SECONDS);
    SetAppConfigLoaded();
}

std::string UserId() {
    constexpr std::string_view KEY = AdQualitySdkWrapper::ADS_QUALITY_UID;
    // Made once and saved, so the service is given the same id in later sessions.
    if (!SavedData::HasKey(KEY)) SavedData::SetString(KEY, RandomId(USER_ID_LENGTH));
    return SavedData::GetString(KEY);
}

void OnAppConfigInitialized() {
    State& state = Global<State>();
    if (state.initialized) return;
    const std::string& appKey = AppConfig::settings()->ad_quality_app_key;
    if (appKey.empty()) {
        Log::Info("AdQualitySdkWrapper: the ad-quality app key is missing");
        // The initialized flag stays false here, so a later configuration that has a key can still
        // start the service.
        return AppConfig::SetState(AppConfig::STATE_LOADED);
    }

    // First, so that a service that fails to start holds nothing up for good.
    Tasks::Start(TimeOut());
    const AdQualitySdkConfig config{.userId = UserId(),
                                    .childDirected = !PrivacySettings::age_over_kids_protection_limit()};
    if (state.sdk) {
        state.sdk->SetUserConsent(false);
        state.sdk->Initialize(appKey, config);
    } else {
        Log::Info("AdQualitySdkWrapper: the ad-quality service's SDK is not present");
    }
    state.initialized = true;
}

}  // namespace

void AdQualitySdkCallback::adQualitySdkInitSuccess() const {
    // The answer may come on another thread, so the change is passed to the main one.
    MainThreadExecutor::Execute(SetAppConfigLoaded);
}

void AdQualitySdkCallback::adQualitySdkInitFailed(std::string_view error, std::string_view errorMessage) const {
    Log::Info("Ad Quality Sdk Init Failed: {}, error: {}", error, errorMessage);
    MainThreadExecutor::Execute(SetAppConfigLoaded);
}

void AdQualitySdkWrapper::Init() {
    AppConfig::OnConfigInitialized().Subscribe(OnAppConfigInitialized).Detach();
}

void AdQualitySdkWrapper::SetSdk(std::unique_ptr<IAdQualitySdk> sdk) {
    Global<State>().sdk = std::move(sdk);
}

bool AdQualitySdkWrapper::is_initialized() {
    return Global<State>().initialized;
}

}  // namespace sdk::inline ads
