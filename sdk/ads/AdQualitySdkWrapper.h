#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// How the ad-quality service answers, from any thread.
class AdQualitySdkCallback {
public:
    void adQualitySdkInitSuccess() const;
    void adQualitySdkInitFailed(std::string_view error, std::string_view errorMessage) const;
};

struct AdQualitySdkConfig {
    std::string userId;
    bool testMode = false;
    bool childDirected = true;
    bool sendsDeviceId = false;
    int logLevel = 3;
    AdQualitySdkCallback callback;
};

/// The outside service that watches the quality of ads.
class IAdQualitySdk {
public:
    virtual ~IAdQualitySdk() = default;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void Initialize(const std::string& appKey, const AdQualitySdkConfig& config) = 0;
};

/// Starts the ad-quality service once a configuration is applied, and is the one place that marks the configuration
/// loaded: at once when it has no key for the service, else when the service has answered or its time is up.
class AdQualitySdkWrapper {
public:
    static constexpr std::string_view ADS_QUALITY_UID = "adquality_uid";
    static constexpr float TIMEOUT_SECONDS = 5;

    /// A start-up hook.
    static void Init();
    /// Without a service, a configuration that has a key for it waits out the time.
    static void SetSdk(std::unique_ptr<IAdQualitySdk> sdk);
    static bool is_initialized();
};

}  // namespace sdk::inline ads
