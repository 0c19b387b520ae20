#include "sdk/core/native/OrvaTools.h"

#include <algorithm>

#include "engine/content/Json.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/MainThreadExecutor.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/debug/SDKDebug.h"
#include "sdk/core/native/AES.h"
#include "sdk/core/native/OrvaToolsDesktop.h"
#include "sdk/core/utils/GeneratorConstants.h"
#include "sdk/core/utils/SystemUtils.h"

namespace sdk::inline core {
namespace {

/// An install counts as the result of an advertisement for this long.
constexpr double INSTALL_TRACKER_HOURS = 72;

struct State {
    Handle<OrvaTools> instance;
    Event<const std::string&> onDeviceId;
    Event<const InstallRefererData&> onReferer;
    Event<const std::string&> onAnr;
    Event<const InstallTrackerData&> onInstallTracked;
};

std::optional<std::string> Attempt(const std::function<std::string()>& cipher) {
    try {
        return cipher();
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

std::function<std::string()> Enciphering(std::string text) {
    return [text = std::move(text), secrets = AES::Secrets::FromSettings()] { return AES::Encrypt(text, secrets); };
}

std::function<std::string()> Deciphering(std::string text) {
    return [text = std::move(text), secrets = AES::Secrets::FromSettings()] { return AES::Decrypt(text, secrets); };
}

}  // namespace

OrvaTools* OrvaTools::Instance() {
    return Global<State>().instance.Get();
}

Event<const std::string&>& OrvaTools::onReceivedDeviceAppSetId() {
    return Global<State>().onDeviceId;
}

Event<const InstallRefererData&>& OrvaTools::onReceivedInstallReferer() {
    return Global<State>().onReferer;
}

Event<const std::string&>& OrvaTools::onReceivedANR() {
    return Global<State>().onAnr;
}

Event<const InstallTrackerData&>& OrvaTools::OnInstallTracked() {
    return Global<State>().onInstallTracked;
}

void OrvaTools::OnCreated() {
    if (const OrvaTools* first = Instance())
        return &first->Owner() == &Owner() ? DestroyComponentNow() : Owner().DestroyNow();
    Global<State>().instance = this;
    bridge = std::make_unique<OrvaToolsDesktop>(DataFolder::File(GeneratorConstants::SHARED_DATA_NAME) += ".json");
    Owner().KeepAcrossScenes();
    Init();
}

void OrvaTools::OnStarted() {
    SDKDebug::InitDebugService(ServiceName::OrvaTools);
    if (SDKDebug::IsServiceInTestMode(ServiceName::OrvaTools)) SetDebugMode(true);
}

void OrvaTools::Init() {
    bridge->Init([](std::string data) {
        MainThreadExecutor::Execute([data = std::move(data)] {
            if (Instance()) Instance()->OnReceiveNativeEvent(data);
        });
    });
    SetPlatformName(PlatformUtils::GetCurrentPlatformName());
    SetProductionAppId(AppConfig::production_app_id());
    if (SavedData::first_run()) InitInstallTracker();
}

void OrvaTools::InitInstallTracker() {
    const DateTime oldest = WallClock::UtcNow().AddHours(-INSTALL_TRACKER_HOURS);
    RemoveInstallTackerOlderThan(static_cast<std::int64_t>(oldest.ToUnixSeconds()));
    const std::string bundleId = SystemUtils::GetBundleID();
    if (const auto records = GetInstallTrackerByTarget(bundleId); !records.empty())
        OnInstallTracked().Raise(records[0]);
    RemoveInstallTackerByTarget(bundleId);
}

void OrvaTools::SaveInstallTracker(const InstallTrackerData& record) {
    bridge->SaveInstallTracker(InstallTrackerData::Create(record.keyword, record.target, record.referrer));
}

std::vector<InstallTrackerData> OrvaTools::GetInstallTrackerByTarget(const std::string& target) {
    const std::string text = bridge->GetInstallTrackerByTarget(target);
    return Json::ReadOrThrow<std::vector<InstallTrackerData>>(text.empty() ? "[]" : text);
}

void OrvaTools::RequestInstallReferer() {
    if (const auto saved = InstallRefererData::TryGetFromSavedData()) return onReceivedInstallReferer().Raise(*saved);
    bridge->RequestInstallReferer();
}

void OrvaTools::OnReceiveNativeEvent(const std::string& text) {
    if (text.empty()) return;
    const auto event = Json::ReadOrThrow<OrvaToolsEventData>(text);
    if (!event.key.empty()) TryInvokeEvent(event);
}

void OrvaTools::TryInvokeEvent(const OrvaToolsEventData& event) {
    const auto& [key, value] = event;
    if (key == OrvaToolsEventData::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
        onReceivedDeviceAppSetId().Raise(value);
    } else if (key == OrvaToolsEventData::EVENT_ON_RECEIVED_INSTALL_REFERER) {
        InstallRefererData referer = InstallRefererData::Parse(value);
        if (!value.empty()) SavedData::SetJSON(InstallRefererData::SAVED_DATA_KEY, Json::Write(referer));
        onReceivedInstallReferer().Raise(referer);
    } else if (key == OrvaToolsEventData::EVENT_ON_RECEIVED_VALUE_ASYNC) {
        if (value.empty()) return Log::Error("Failed invoking '{}' event. Too few event arguments provided.", key);
        receivedAsyncValues.push_back(Json::ReadOrThrow<OrvaToolsAsyncData>(value));
    } else if (key == OrvaToolsEventData::EVENT_ON_RECEIVED_ANR) {
        onReceivedANR().Raise(value);
    } else {
        Log::Warning("Event not registered. Received Key = {}, Values = {}.", key, value);
    }
}

void OrvaTools::SetValue(const std::string& key, const std::string& value) {
    Guarded([&] { bridge->SetValue(AES::Encrypt(key), AES::Encrypt(value)); });
}

std::string OrvaTools::GetValue(const std::string& key, const std::string& fallback) {
    return Attempt([&] { return AES::Decrypt(bridge->GetValue(AES::Encrypt(key), "")); }).value_or(fallback);
}

void OrvaTools::RemoveValue(const std::string& key) {
    Guarded([&] { bridge->RemoveValue(AES::Encrypt(key)); });
}

void OrvaTools::GetValueAsync(const std::string& key, std::function<void(const std::string&)> callback,
                              const std::string& fallback) {
    Enqueue(key, Get(key, fallback, std::move(callback)));
}

void OrvaTools::SetValueAsync(const std::string& key, const std::string& value, std::function<void(bool)> callback) {
    Enqueue(key, Set(key, value, std::move(callback)));
}

void OrvaTools::Enqueue(const std::string& key, Task request) {
    const bool isIdle = !pendingOperations.contains(key);
    pendingOperations[key].push_back(std::move(request));
    if (isIdle) Start(Serve(key));
}

Task OrvaTools::Serve(std::string key) {
    for (std::deque<Task>& queue = pendingOperations[key]; !queue.empty();) {
        const Task request = std::move(queue.front());
        queue.pop_front();
        co_await request;
    }
    pendingOperations.erase(key);
}

Task OrvaTools::Get(std::string key, std::string fallback, std::function<void(const std::string&)> callback) {
    std::optional<std::string> cipherKey, value;
    co_await RunInBackground(Enciphering(key), &cipherKey);
    if (cipherKey) {
        std::string answer;
        bridge->GetValueAsync(*cipherKey, "");
        co_await AwaitAnswer(OrvaToolsAsyncData::EVENT_GET, *cipherKey, &answer);
        co_await RunInBackground(Deciphering(answer), &value);
    }
    if (callback) Guarded([&] { callback(value.value_or(fallback)); });
}

Task OrvaTools::Set(std::string key, std::string value, std::function<void(bool)> callback) {
    std::optional<std::string> cipherKey, cipherValue;
    co_await RunInBackground(Enciphering(key), &cipherKey);
    co_await RunInBackground(Enciphering(value), &cipherValue);
    const bool enciphered = cipherKey && cipherValue;
    if (enciphered) {
        bridge->SetValueAsync(*cipherKey, *cipherValue);
        co_await AwaitAnswer(OrvaToolsAsyncData::EVENT_SET, *cipherKey, &value);
        co_await Frames(2);
    }
    if (callback) Guarded([&] { callback(enciphered); });
}

Task OrvaTools::RunInBackground(Cipher cipher, std::optional<std::string>* result) {
    struct Outcome {
        bool arrived = false;
        std::optional<std::string> text;
    };
    // Shared, as this task may be stopped while the worker is still at it.
    const auto outcome = std::make_shared<Outcome>();
    cipherWorker.Add([outcome, cipher] {
        MainThreadExecutor::Execute([outcome, text = Attempt(cipher)] { *outcome = {true, text}; });
    });
    while (!outcome->arrived) co_await NextFrame();
    *result = outcome->text;
}

Task OrvaTools::AwaitAnswer(std::string_view operation, std::string cipherKey, std::string* value) {
    const auto matches = [&](const OrvaToolsAsyncData& data) {
        return data.operation == operation && data.key == cipherKey;
    };
    while (std::ranges::none_of(receivedAsyncValues, matches)) co_await NextFrame();
    const auto answer = std::ranges::find_if(receivedAsyncValues, matches);
    *value = answer->value;
    receivedAsyncValues.erase(answer);
}

}  // namespace sdk::inline core
