#pragma once

#include <functional>

#include "sdk/core/native/OrvaToolsRecords.h"

namespace sdk::inline core {

/// What a platform's native tools layer does for OrvaTools. It is called on the main thread; the store's keys and
/// values reach it enciphered.
class IOrvaToolsNativeBridge {
public:
    /// Takes the JSON of an OrvaToolsEventData, on any thread.
    using IEngineListener = std::function<void(std::string data)>;

    virtual ~IOrvaToolsNativeBridge() = default;

    virtual void Init(IEngineListener sendToEngine) = 0;
    virtual void SetDebugMode(bool on) = 0;
    /// The app's identity, for a layer that makes requests in its name.
    virtual void SetProductionAppId(const std::string& /*id*/) {}
    virtual void SetPlatformName(const std::string& /*name*/) {}

    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    /// `fallback` also for an empty value.
    virtual std::string GetValue(const std::string& key, const std::string& fallback) = 0;
    virtual void RemoveValue(const std::string& key) = 0;

    /// Each of these is answered by an event.
    virtual void GetValueAsync(const std::string& key, const std::string& fallback) = 0;
    virtual void SetValueAsync(const std::string& key, const std::string& value) = 0;
    virtual void RemoveValueAsync(const std::string& key) = 0;
    virtual void RequestDeviceId() = 0;
    virtual void RequestInstallReferer() = 0;

    /// In megabytes; -1 when unknown.
    virtual int GetCurrentlyUsedMemory() = 0;
    virtual int GetTotalAvailableMemory() = 0;

    /// A JSON array of InstallTrackerData, or the empty text.
    virtual std::string GetInstallTrackerByTarget(const std::string& target) = 0;
    virtual void SaveInstallTracker(const InstallTrackerData& record) = 0;
    virtual void RemoveInstallTackerByTarget(const std::string& target) = 0;
    virtual void RemoveInstallTackerBySource(const std::string& source) = 0;
    virtual void RemoveInstallTackerOlderThan(std::int64_t unixSeconds) = 0;

    /// Only some platforms have these; the others keep the answers given here.
    virtual bool ContainsDataInPackage(const std::string& /*data*/) { return false; }
    virtual std::string GetSharedStoragePath() { return ""; }
    virtual void TrackSubscriptionInstall(const std::string& /*address*/) {}
    virtual std::string GetSharedPrefsValue(const std::string& /*key*/) { return ""; }
    virtual std::string EncryptAES256(const std::string& /*data*/) { return ""; }
    virtual std::string DecryptAES256(const std::string& /*data*/) { return ""; }
};

}  // namespace sdk::inline core
