/*
 * Chooses which ad network serves each request and follows an ad from start to end through one
 * state machine. Adapters are registered first; Update then waits for AppConfig, and in one state
 * for privacy settings too, before ReadAppConfig starts the enabled ones and binds their
 * placements. ShowAd tries candidates in turn, and from then on Update watches the active adapter
 * until it stops showing, when the callback gets the result and ads are enabled again. The shared
 * data lives in one Global State, reached through Layer.
 */
#include "sdk/ads/AdServices.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Strings.h"
#include "sdk/ads/core/NoFillWrapper.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/utils/TimeUtils.h"

namespace sdk::inline ads {

namespace {

/// An ad under which frames have run for this many seconds is ended, whatever its adapter says.
constexpr float WATCHDOG_TIME = 60;

// The registered list owns the adapters; the adapters list and activeService only point at them,
// so an adapter must stay registered for as long as it is in use.
struct State {
    int state = AdServices::STATE_DISABLED;
    bool initialized = false;
    std::vector<std::unique_ptr<AdService>> registered;
    /// Those of them that are initialised, in the configuration's order.
    std::vector<AdService*> adapters;
    std::vector<std::unique_ptr<IAdServiceInitBlocker>> initBlockers;
    AdInventory inventory;
    std::vector<InGameAdUnit*> inGameAdUnits;
    AdServices::Pacing pacing;
    AdServices::Shown shown;
    AdOffset panelOffset;
    std::function<bool()> clubAllowsRewardedAds;

    AdService* activeService = nullptr;
    AdServices::OnAdFinished onAdFinished;
    bool adCompleted = false;
    float timeShowing = 0;

    Event<int> onStateChange;
    Event<const AdService&, const AdData&> onAdEnded;
    Event<const AdService&, const AdData&, std::string_view> onAdLoadTracked;
};

State& Layer() {
    return Global<State>();
}

/// An SDK's failure may carry the one that caused it, and that one another.
void LogInnerExceptions(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        Log::Error("Inner Exception: {}", inner.what());
        LogInnerExceptions(inner);
    }
}

// Readies one network's adapter, and does nothing if the network is switched off or no registered
// adapter has its id. One that throws in Init is logged and left out, and the others still start.
void StartAdapter(const AppConfigAdNetwork& network) {
    State& layer = Layer();
    const auto found = std::ranges::find(layer.registered, network.ad_network_id, &AdService::service_id);
    if (!network.settings.enabled || found == layer.registered.end()) return;
    if (PrivacySettings::age_over_kids_protection_limit() && !network.settings.allow_no_comp) return;
    AdService& adapter = **found;
    adapter.SetData(network);
    adapter.ad_impression_rate = AdServices::GetAdImpressionRate(AppConfig::info()->country, network.ad_network_id);
    // A started adapter still gets the new data and rate above, but is not initialised twice.
    if (std::ranges::find(layer.adapters, &adapter) != layer.adapters.end()) return;
    try {
        adapter.Init();
        layer.adapters.push_back(&adapter);
    } catch (const std::exception& error) {
        Log::Error("Failed to add ad service ID: {} with error: {}", network.title, error.what());
        LogInnerExceptions(error);
    }
}

void ReadAppConfig() {
    State& layer = Layer();
    // The state is left as it is, so Update tries again in the next frame until no blocker
    // objects.
    if (std::ranges::any_of(layer.initBlockers, &IAdServiceInitBlocker::ShouldBlock)) return;
    layer.initialized = true;
    Log::Info("Initializing AdServices with age over {}, age {}, data {}",
              Strings::FormatBool(PrivacySettings::age_over_kids_protection_limit()), PrivacySettings::user_age(),
              Strings::FormatBool(PrivacySettings::consent_to_collect_data()));
    const AppConfigSettings& settings = *AppConfig::settings();
    if (!settings.ads_enabled) return AdServices::SetState(AdServices::STATE_DISABLED);

    for (const auto& entry : settings.ad_priorities) layer.inventory.ad_priorities[entry.type] = entry.ad_networks;
    for (const AppConfigAdNetwork& network : *AppConfig::ad_networks()) StartAdapter(network);
    layer.inventory.AddPlacements(*AppConfig::ads());
    layer.inventory.BindTo(layer.adapters);
    layer.pacing = {
        .forced_ads_timeout = static_cast<double>(settings.first_ad_delay),
        .forced_location_branch_end_timeout = static_cast<double>(settings.forced_video_ad_interval),
        .next_ad_delay = settings.next_ad_delay,
        .forced_location_delay = settings.forced_video_ad_interval,
    };
    // Tested before the no-fill ads go in, so that a configuration with no other ads leaves the
    // layer disabled.
    if (layer.inventory.unique_ads.empty()) return AdServices::SetState(AdServices::STATE_DISABLED);

    layer.inventory.AddNoFillAds(*AppConfig::ads(),
                                 AdServices::AddInitializedAdService(std::make_unique<NoFillWrapper>()));
    Log::Info("AdServices.ReadAppConfig 3");
    AdServices::SetState(AdServices::STATE_ENABLED);
}

void InvokeAdFinishedCallback() {
    if (const auto callback = std::exchange(Layer().onAdFinished, nullptr))
        Guarded([&] { callback(Layer().adCompleted); });
}

bool IsAdOnScreen() {
    return Layer().activeService && Layer().activeService->state == AdService::STATE_SHOWING_AD;
}

void WatchShowingAd(float delta) {
    State& layer = Layer();
    layer.timeShowing += delta;
    // If AdCompleted takes the adapter out of its showing state, the next test lets the ad be
    // finished in this same frame.
    if (IsAdOnScreen() && layer.timeShowing >= WATCHDOG_TIME) layer.activeService->AdCompleted(false);
    if (IsAdOnScreen()) return;

    if (const AdService* adapter = std::exchange(layer.activeService, nullptr))
        layer.adCompleted = adapter->ad_completed;
    layer.pacing.ResetForcedAdTimeout();
    // Runs before the state changes back, so a ShowAd from inside the callback returns false.
    InvokeAdFinishedCallback();
    AdServices::SetState(AdServices::STATE_ENABLED);
}

void BeginShowing(AdService& adapter, AdLocationKeyword location, AdServices::OnAdFinished onAdFinished) {
    State& layer = Layer();
    Log::Info("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", adapter.service_id,
              Strings::FormatBool(PrivacySettings::age_over_kids_protection_limit()),
              Strings::FormatBool(PrivacySettings::consent_to_collect_data()));
    layer.activeService = &adapter;
    layer.onAdFinished = std::move(onAdFinished);
    layer.timeShowing = 0;
    if (location == AdLocation::KEYWORD_BRANCH_END) layer.pacing.ResetForcedLocationBranchEndTimeout();
    // The ad may pause the app before another frame runs, so the game must fall silent now.
    if (IsAdOnScreen()) AudioListener::SetVolume(0);
    AdServices::SetState(AdServices::STATE_SHOWING_AD);
}

// Video follows the rewarded switch; static ads and other full-screen types follow the
// interstitial one. Any type outside these is on whatever the switches say.
bool IsTypeSwitchedOn(std::string_view type) {
    const AppConfigSettings& settings = *AppConfig::settings();
    if (type == AdData::TYPE_VIDEO) return settings.rewarded_ads_enabled;
    return settings.interstitial_ads_enabled || !(AdData::IsFullScreen(type) || type == AdData::TYPE_STATIC);
}

}  // namespace

void AdServices::Pacing::ResetForcedAdTimeout() {
    // A longer wait is never cut short: with a delay of 30, 40 s left stay 40, while -5 becomes
    // 30.
    forced_ads_timeout = std::max<double>(forced_ads_timeout, next_ad_delay);
}

void AdServices::Pacing::ResetForcedLocationBranchEndTimeout() {
    forced_location_branch_end_timeout = std::max<double>(forced_location_branch_end_timeout, forced_location_delay);
}

void AdServices::RegisterAdService(std::unique_ptr<AdService> adapter) {
    Layer().registered.push_back(std::move(adapter));
}

void AdServices::AddInitBlocker(std::unique_ptr<IAdServiceInitBlocker> blocker) {
    if (blocker) Layer().initBlockers.push_back(std::move(blocker));
}

std::function<bool()>& AdServices::ClubAllowsRewardedAds() {
    return Layer().clubAllowsRewardedAds;
}

void AdServices::Init() {
    Layer().pacing = {};
    // A wait for privacy settings that was set beforehand is kept, so the configuration alone does
    // not start the ads.
    if (state() != STATE_WAITING_FOR_PRIVACY_SETTINGS) SetState(STATE_LOADING_CONFIG);
}

// Meant to run once a frame. Adapters are updated before the state is handled, so an ad that ends
// in its adapter's update is finished in the same frame.
void AdServices::Update() {
    State& layer = Layer();
    const float delta = TimeUtils::capped_unscaled_delta_time();
    layer.pacing.forced_ads_timeout -= delta;
    layer.pacing.forced_location_branch_end_timeout -= delta;
    // Set in each frame, so sound returns by itself after an ad, and a volume set elsewhere does
    // not last.
    AudioListener::SetVolume(IsAdOnScreen() ? 0 : 1);
    if (state() != STATE_DISABLED && state() != STATE_LOADING_CONFIG) {
        for (AdService* adapter : layer.adapters) Guarded([adapter] { adapter->Update(); });
    }

    const bool configured = AppConfig::state() == AppConfig::STATE_LOADED;
    const bool privacyKnown =
        PrivacySettings::is_privacy_settings_collected() && !PrivacySettings::is_privacy_init_locked();
    switch (state()) {
        case STATE_LOADING_CONFIG:
            if (configured) ReadAppConfig();
            break;
        case STATE_WAITING_FOR_PRIVACY_SETTINGS:
            if (configured && privacyKnown) ReadAppConfig();
            break;
        case STATE_ENABLED: layer.inventory.Preload(delta); break;
        case STATE_SHOWING_AD: WatchShowingAd(delta); break;
        // Delivers a callback still held when the layer left the showing state some other way, for
        // example by being disabled.
        default: InvokeAdFinishedCallback();
    }
}

void AdServices::OnApllicationPause(bool paused) {
    for (AdService* adapter : ad_services()) Guarded([=] { adapter->OnAppPause(paused); });
}

int AdServices::state() {
    return Layer().state;
}

Event<int>& AdServices::OnStateChange() {
    return Layer().onStateChange;
}

// Before settings are loaded the answer is yes unless the layer is disabled or the club's function
// refuses. It says nothing of whether an ad is ready.
bool AdServices::RewardedAdsEnabled() {
    if (ClubAllowsRewardedAds() && !ClubAllowsRewardedAds()()) return false;
    return state() != STATE_DISABLED && (!AppConfig::settings() || AppConfig::settings()->rewarded_ads_enabled);
}

// Needs the enabled state, elapsed waits for a forced location, and at least one available ad of a
// switched-on type placed there. With skipNoFill, the no-fill adapter's ads do not count.
bool AdServices::CanShowAd(AdLocationKeyword location, bool skipNoFill) {
    if (state() != STATE_ENABLED) return false;
    if (AdLocation::IsLocationForced(location) && !CanShowForcedAd(location)) return false;
    if (AppConfig::bundle_id_postfix() == ".full" && !AdLocation::IsLocationSoft(location)) return false;
    return std::ranges::any_of(inventory().ad_locations, [&](const AdLocation* placement) {
        const AdData& unit = *placement->ad;
        return placement->keyword == location && unit.IsAvailable() && IsTypeSwitchedOn(unit.type) &&
               !(skipNoFill && unit.ad_service->service_id == AdService::SERVICE_NO_FILL);
    });
}

bool AdServices::CanShowForcedAd(AdLocationKeyword location) {
    // A wait has to fall below zero: at exactly 0 the ad is still held back. A branch end needs
    // both waits over, and a location that is not forced gets false.
    if (!AdLocation::IsLocationForced(location) || pacing().forced_ads_timeout >= 0) return false;
    return location != AdLocation::KEYWORD_BRANCH_END || pacing().forced_location_branch_end_timeout < 0;
}

// Tries the placements in the order SelectLocations gives and stops at the first that shows. A
// refusal or an exception from an adapter moves on to the next. If it returns false, the callback
// is not called.
bool AdServices::ShowAd(AdLocationKeyword location, OnAdFinished onAdFinished, const AdShowParameters& parameters) {
    if (!CanShowAd(location)) return false;
    for (AdLocation* placement : inventory().SelectLocations(location)) {
        AdData& unit = *placement->ad;
        AdService& adapter = *unit.ad_service;
        unit.ad_location = placement;
        try {
            if (parameters.in_game_ad_unit) {
                // An in-game ad leaves the state and the sound alone and does not use
                // onAdFinished.
                if (adapter.ShowInGameAd(unit, parameters)) return true;
            } else if (adapter.ShowAd(unit)) {
                // The callback is moved only now, after success, so that earlier failures leave it
                // whole for the next candidate.
                BeginShowing(adapter, location, std::move(onAdFinished));
                return true;
            }
        } catch (const std::exception& error) {
            Log::Error("Failed to show ad from ad service ID: {} with error: {}", adapter.title, error.what());
        }
    }
    return false;
}

void AdServices::HidePanelAd(bool show_animation) {
    for (AdService* adapter : ad_services()) adapter->HidePanelAd(show_animation);
}

void AdServices::HideBannerAd() {
    for (AdService* adapter : ad_services()) adapter->HideBannerAd();
}

void AdServices::SetPanelAdOffset(AdOffset offset) {
    Layer().panelOffset = offset;
}

AdOffset AdServices::GetPanelAdOffset() {
    return Layer().panelOffset;
}

void AdServices::SetAdLoadPreferences(AdPreferences preferences) {
    inventory().ad_load_preferences = preferences;
}

// Keeps the unit's address, so the unit has to be removed before it is destroyed. All registered
// adapters are told, started or not; adding a unit twice does nothing.
void AdServices::AddInGameAdUnit(InGameAdUnit& unit) {
    if (std::ranges::find(GetInGameAdUnits(), &unit) != GetInGameAdUnits().end()) return;
    Layer().inGameAdUnits.push_back(&unit);
    for (const auto& adapter : Layer().registered) adapter->OnAddInGameAdUnit(unit);
}

void AdServices::RemoveInGameAdUnit(InGameAdUnit& unit) {
    if (std::erase(Layer().inGameAdUnits, &unit) == 0) return;
    for (const auto& adapter : Layer().registered) adapter->OnRemoveInGameAdUnit(unit);
}

const std::vector<InGameAdUnit*>& AdServices::GetInGameAdUnits() {
    return Layer().inGameAdUnits;
}

void AdServices::SetState(int state) {
    // The new state is stored before listeners hear of it, and setting the same state again raises
    // nothing.
    if (std::exchange(Layer().state, state) != state) OnStateChange().Raise(state);
}

bool AdServices::ad_services_initialized() {
    return Layer().initialized;
}

const std::vector<AdService*>& AdServices::ad_services() {
    return Layer().adapters;
}

// Init comes first: if it throws, neither list has changed and the adapter is destroyed.
AdService& AdServices::AddInitializedAdService(std::unique_ptr<AdService> adapter) {
    adapter->Init();
    return *Layer().adapters.emplace_back(Layer().registered.emplace_back(std::move(adapter)).get());
}

AdInventory& AdServices::inventory() {
    return Layer().inventory;
}

AdServices::Shown& AdServices::shown() {
    return Layer().shown;
}

AdServices::Pacing& AdServices::pacing() {
    return Layer().pacing;
}

std::string AdServices::GetAdsLog() {
    return inventory().GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES) +
           inventory().GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER);
}

// The first rate naming the country wins at once; failing that, the first marked "all", else
// nothing. Needs settings to be loaded.
std::optional<AppConfigAdImpressionRate> AdServices::GetAdImpressionRate(std::string_view country, int ad_service_id) {
    std::optional<AppConfigAdImpressionRate> anywhere;
    for (const auto& network : AppConfig::settings()->ad_rates_by_ad_network) {
        if (network.ad_service_id != ad_service_id) continue;
        for (const AppConfigAdImpressionRate& rate : network.rates_by_country) {
            const auto isHere = [&](const std::string& code) {
                // Empty parts are passed over, so "US;CA;" matches "ca" but not an empty country.
                return !code.empty() && Strings::EqualsIgnoreCase(code, country);
            };
            if (std::ranges::any_of(Strings::Split(rate.country, ';'), isHere)) return rate;
            if (!anywhere && Strings::EqualsIgnoreCase(rate.country, "all")) anywhere = rate;
        }
    }
    return anywhere;
}

Event<const AdService&, const AdData&>& AdServices::OnAdEnded() {
    return Layer().onAdEnded;
}

Event<const AdService&, const AdData&, std::string_view>& AdServices::OnAdLoadTracked() {
    return Layer().onAdLoadTracked;
}

}  // namespace sdk::inline ads
