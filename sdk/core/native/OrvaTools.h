#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/Worker.h"
#include "sdk/core/native/IOrvaToolsNativeBridge.h"

namespace sdk::inline core {

/// The app's side of the native tools layer: the enciphered store that the maker's apps share, the install referrer and
/// tracker, the device's id and memory. The first one survives scene loads. Main thread only.
class OrvaTools final : public Component {
public:
    static OrvaTools* Instance();

    static Event<const std::string&>& onReceivedDeviceAppSetId();
    static Event<const InstallRefererData&>& onReceivedInstallReferer();
    static Event<const std::string&>& onReceivedANR();
    /// For the analytics client: on the first run, the record of the app that advertised this one, and every install
    /// that the native layer reports through `SendEvent`.
    static Event<const InstallTrackerData&>& OnInstallTracked();
    static void SendEvent(const InstallTrackerData& record) { OnInstallTracked().Raise(record); }

    void SetValue(const std::string& key, const std::string& value);
    /// `fallback` also for a value that does not decipher.
    std::string GetValue(const std::string& key, const std::string& fallback = "");
    void RemoveValue(const std::string& key);
    /// Requests for one key are served one at a time, in order.
    void GetValueAsync(const std::string& key, std::function<void(const std::string&)> callback,
                       const std::string& fallback = "");
    void SetValueAsync(const std::string& key, const std::string& value, std::function<void(bool)> callback);

    /// Answered by `onReceivedInstallReferer`: at once when a referrer is saved, else later, if only with an empty one.
    void RequestInstallReferer();
    void RequestDeviceId() { bridge->RequestDeviceId(); }

    std::vector<InstallTrackerData> GetInstallTrackerByTarget(const std::string& target);
    /// Records that this app, now, advertised `record.target`, whoever made the record.
    void SaveInstallTracker(const InstallTrackerData& record);
    void RemoveInstallTackerByTarget(const std::string& target) { bridge->RemoveInstallTackerByTarget(target); }
    void RemoveInstallTackerBySource(const std::string& source) { bridge->RemoveInstallTackerBySource(source); }
    void RemoveInstallTackerOlderThan(std::int64_t unixSeconds) { bridge->RemoveInstallTackerOlderThan(unixSeconds); }

    int GetCurrentlyUsedMemory() { return bridge->GetCurrentlyUsedMemory(); }
    int GetTotalAvailableMemory() { return bridge->GetTotalAvailableMemory(); }
    bool ContainsDataInPackage(const std::string& data) { return bridge->ContainsDataInPackage(data); }
    std::string GetSharedPrefValue(const std::string& key) { return bridge->GetSharedPrefsValue(key); }
    std::string GetSharedStoragePath() { return bridge->GetSharedStoragePath(); }
    /// The address to which the club's configuration has installs reported.
    void TrackSubscriptionInstall(const std::string& address) { bridge->TrackSubscriptionInstall(address); }
    std::string EncryptAES256(const std::string& text) { return bridge->EncryptAES256(text); }
    std::string DecryptAES256(const std::string& text) { return bridge->DecryptAES256(text); }
    void SetDebugMode(bool on) { bridge->SetDebugMode(on); }
    void SetProductionAppId(const std::string& id) { bridge->SetProductionAppId(id); }
    void SetPlatformName(const std::string& name) { bridge->SetPlatformName(name); }

    /// Takes the JSON of an OrvaToolsEventData.
    void OnReceiveNativeEvent(const std::string& text);

    void OnCreated() override;
    void OnStarted() override;

private:
    using Cipher = std::function<std::string()>;

    void Init();
    void InitInstallTracker();
    void TryInvokeEvent(const OrvaToolsEventData& event);

    void Enqueue(const std::string& key, Task request);
    Task Serve(std::string key);
    Task Get(std::string key, std::string fallback, std::function<void(const std::string&)> callback);
    Task Set(std::string key, std::string value, std::function<void(bool)> callback);
    /// These two leave their result in a variable of the awaiting task. A cipher that fails leaves nothing.
    Task RunInBackground(Cipher cipher, std::optional<std::string>* result);
    Task AwaitAnswer(std::string_view operation, std::string cipherKey, std::string* value);

    std::unique_ptr<IOrvaToolsNativeBridge> bridge;
    /// By plain key. A key has an entry exactly while a request for it is being served.
    std::map<std::string, std::deque<Task>> pendingOperations;
    std::vector<OrvaToolsAsyncData> receivedAsyncValues;
    Worker cipherWorker;
};

}  // namespace sdk::inline core
