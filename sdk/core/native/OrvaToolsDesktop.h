#pragma once

#include <map>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Worker.h"
#include "sdk/core/native/IOrvaToolsNativeBridge.h"

namespace sdk::inline core {

/// The native tools of a desktop. The shared store is one JSON file, read at the start and replaced after each change
/// by the thread that also sends the events. No shop stands behind an install, so there is never a referrer.
class OrvaToolsDesktop final : public IOrvaToolsNativeBridge {
public:
    explicit OrvaToolsDesktop(Path storeFile) : storeFile(std::move(storeFile)) {}

    void Init(IEngineListener listener) override;
    void SetDebugMode(bool on) override { debugMode = on; }

    void SetValue(const std::string& key, const std::string& value) override;
    std::string GetValue(const std::string& key, const std::string& fallback) override;
    void RemoveValue(const std::string& key) override;

    void GetValueAsync(const std::string& key, const std::string& fallback) override;
    void SetValueAsync(const std::string& key, const std::string& value) override;
    void RemoveValueAsync(const std::string& key) override;
    void RequestDeviceId() override;
    void RequestInstallReferer() override;

    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;

    std::string GetInstallTrackerByTarget(const std::string& target) override;
    void SaveInstallTracker(const InstallTrackerData& record) override;
    void RemoveInstallTackerByTarget(const std::string& target) override;
    void RemoveInstallTackerBySource(const std::string& source) override;
    void RemoveInstallTackerOlderThan(std::int64_t unixSeconds) override;

private:
    struct Store {
        /// Random, and made at the first request: it says nothing about the machine.
        std::string deviceId;
        std::map<std::string, std::string> values;
        std::vector<InstallTrackerData> installs;

        void Describe(Fields& fields);
    };

    void RemoveInstalls(const std::function<bool(const InstallTrackerData&)>& test);
    void Save();
    /// Events follow the writes that were asked for before them.
    void Send(std::string_view event, std::string value);
    void Answer(std::string_view operation, const std::string& key, const std::string& value);

    Path storeFile;
    Store store;
    bool debugMode = false;
    IEngineListener sendToEngine;
    Worker worker;
};

}  // namespace sdk::inline core
