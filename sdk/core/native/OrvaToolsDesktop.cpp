#include "sdk/core/native/OrvaToolsDesktop.h"

#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "sdk/core/debug/SDKDebug.h"

namespace sdk::inline core {
namespace {

std::string NewDeviceId() {
    std::string id = Crypto::ToHex(Crypto::RandomBytes(16));
    for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, 1, '-');
    return id;
}

}  // namespace

void OrvaToolsDesktop::Store::Describe(Fields& fields) {
    fields.Optional("device_id", deviceId);
    fields.Optional("values", values);
    fields.Optional("installs", installs);
}

void OrvaToolsDesktop::Init(IEngineListener listener) {
    sendToEngine = std::move(listener);
    try {
        if (const std::optional<std::string> text = Files::Read(storeFile)) store = Json::ReadOrThrow<Store>(*text);
    } catch (const std::runtime_error& error) {
        Log::Warning("OrvaTools: starting with an empty shared store: {}", error.what());
    }
}

void OrvaToolsDesktop::SetValue(const std::string& key, const std::string& value) {
    store.values[key] = value;
    Save();
}

std::string OrvaToolsDesktop::GetValue(const std::string& key, const std::string& fallback) {
    const auto found = store.values.find(key);
    return found == store.values.end() || found->second.empty() ? fallback : found->second;
}

void OrvaToolsDesktop::RemoveValue(const std::string& key) {
    if (store.values.erase(key)) Save();
}

void OrvaToolsDesktop::GetValueAsync(const std::string& key, const std::string& fallback) {
    Answer(OrvaToolsAsyncData::EVENT_GET, key, GetValue(key, fallback));
}

void OrvaToolsDesktop::SetValueAsync(const std::string& key, const std::string& value) {
    SetValue(key, value);
    Answer(OrvaToolsAsyncData::EVENT_SET, key, value);
}

void OrvaToolsDesktop::RemoveValueAsync(const std::string& key) {
    RemoveValue(key);
    Answer(OrvaToolsAsyncData::EVENT_REMOVE, key, "");
}

void OrvaToolsDesktop::RequestDeviceId() {
    if (store.deviceId.empty()) {
        store.deviceId = NewDeviceId();
        Save();
    }
    Send(OrvaToolsEventData::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, store.deviceId);
}

void OrvaToolsDesktop::RequestInstallReferer() {
    Send(OrvaToolsEventData::EVENT_ON_RECEIVED_INSTALL_REFERER, "");
}

int OrvaToolsDesktop::GetCurrentlyUsedMemory() {
    return Device::UsedMemory();
}

int OrvaToolsDesktop::GetTotalAvailableMemory() {
    return Device::TotalMemory();
}

std::string OrvaToolsDesktop::GetInstallTrackerByTarget(const std::string& target) {
    std::vector<InstallTrackerData> records = store.installs;
    std::erase_if(records, [&](const InstallTrackerData& record) { return record.target != target; });
    return Json::Write(records);
}

void OrvaToolsDesktop::SaveInstallTracker(const InstallTrackerData& record) {
    store.installs.push_back(record);
    Save();
}

void OrvaToolsDesktop::RemoveInstallTackerByTarget(const std::string& target) {
    RemoveInstalls([&](const InstallTrackerData& record) { return record.target == target; });
}

void OrvaToolsDesktop::RemoveInstallTackerBySource(const std::string& source) {
    RemoveInstalls([&](const InstallTrackerData& record) { return record.source == source; });
}

void OrvaToolsDesktop::RemoveInstallTackerOlderThan(std::int64_t unixSeconds) {
    RemoveInstalls([&](const InstallTrackerData& record) { return record.timestamp < unixSeconds; });
}

void OrvaToolsDesktop::RemoveInstalls(const std::function<bool(const InstallTrackerData&)>& test) {
    if (std::erase_if(store.installs, test)) Save();
}

void OrvaToolsDesktop::Save() {
    worker.Add([this, text = Json::Write(store)] { Files::Replace(storeFile, text, FileAccess::OwnerOnly); });
}

void OrvaToolsDesktop::Send(std::string_view event, std::string value) {
    if (debugMode) SDKDebug::Log(ServiceName::OrvaTools, fmt::format("Sending {}", event));
    const OrvaToolsEventData data{std::string(event), std::move(value)};
    worker.Add([this, text = Json::Write(data)] { sendToEngine(text); });
}

void OrvaToolsDesktop::Answer(std::string_view operation, const std::string& key, const std::string& value) {
    const OrvaToolsAsyncData answer{std::string(operation), key, value};
    Send(OrvaToolsEventData::EVENT_ON_RECEIVED_VALUE_ASYNC, Json::Write(answer));
}

}  // namespace sdk::inline core
