/*
 * Drives the SDK from one component that outlives scene changes. `OnCreated` registers the first
 * instance and starts the services, `Tick` updates them in the same order, and pause and quit are
 * passed on. Other packages take part through the function slots in the shared state.
 */
#include "sdk/core/Orvanta.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "sdk/core/ABTesting.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/debug/SDKDebug.h"
#include "sdk/core/utils/SystemUtils.h"

namespace sdk::inline core {
namespace {

struct State {
    Handle<Orvanta> instance;
    Handle<Object> adOverlay;
    Orvanta::Slots slots;
};

/// A service that fails is logged and keeps no other from its turn, least of all the save store.
void Run(const std::function<void()>& step) {
    if (step) Guarded(step);
}

}  // namespace

Orvanta::Slots& Orvanta::Services() {
    return Global<State>().slots;
}

Orvanta* Orvanta::Instance() {
    return Global<State>().instance.Get();
}

void Orvanta::SetOverlay(bool active) {
    const Handle<Object>& overlay = Global<State>().adOverlay;
    if (overlay && overlay->IsActiveSelf() != active) overlay->SetActive(active);
}

void Orvanta::OnCreated() {
    State& state = Global<State>();
    // Later copies leave before `Init`, so the services are started only once.
    if (state.instance) return Owner().DestroyNow();
    state.adOverlay = Owner().FindChild(AD_OVERLAY_NAME);
    SetOverlay(false);
    // Set before `Init`, so that a service can already find the driver while it starts.
    state.instance = this;
    Owner().KeepAcrossScenes();
    Init();
}

void Orvanta::Init() {
    Log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(), Device::PlatformName(),
              AppConfig::PACKAGE_VERSION);
    // Each reads what those before it have set up.
    Run(SavedData::Init);
    Run(AppConfig::Init);
    // `ABTesting` must be ready before a configuration arrives, or `AssignTest` would find the
    // wrong state and do nothing. `AppConfig` applies none before its first `Update`, so this
    // order is early enough.
    Run(ABTesting::Init);
    Run(Services().adServices.init);
    Run(Services().adsPerMinuteTracker.init);
    Run(Services().fpsTracker.init);
    SDKDebug::InitDebugService(ServiceName::StatsTracker);
}

void Orvanta::Tick() {
    const Slots& services = Services();
    Run(SavedData::Update);
    Run(AppConfig::Update);
    Run(services.adServices.update);
    Run(services.adsPerMinuteTracker.update);
    Run(services.fpsTracker.update);
    // An empty slot counts as no ad, and the overlay stays hidden.
    SetOverlay(services.adServices.isShowingAd && services.adServices.isShowingAd());
}

void Orvanta::OnAppPause(bool paused) {
    Run(Services().adsPerMinuteTracker.onAppQuit);
    if (const auto& onAppPause = Services().adServices.onAppPause) onAppPause(paused);
}

void Orvanta::OnAppQuit() {
    // The tracker comes first, so that whatever it stores is part of the save. `Drain` comes last,
    // for the write that `Save` has handed on.
    Run(Services().adsPerMinuteTracker.onAppQuit);
    SavedData::Save();
    SavedData::Drain();
}

}  // namespace sdk::inline core
