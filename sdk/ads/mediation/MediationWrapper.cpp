/*
 * Turns the ad layer's load and show requests into calls on the mediation SDK, and the SDK's
 * events back into unit states, tracked events and the result of a show. Init comes first, because
 * it registers the listener through which those results arrive. ShowAd clears a few shared flags,
 * OnEvent sets them, and Update uses them to settle a rewarded video some frames after it closed.
 * The SDK works per format rather than per unit, so events change the state of units by ad type.
 */
#include "sdk/ads/mediation/MediationWrapper.h"

#include "sdk/core/SavedData.h"
#include "sdk/core/debug/SDKDebug.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace sdk::inline ads {

namespace {

// With 3, the calls of Update that see counts 0, 1, 2 and 3 go on waiting, and the fifth call
// after the close gives up on the reward.
constexpr int WAIT_ITERATION_LIMIT = 3;

/// The child-protection switches of the networks that it mediates.
constexpr std::array CHILD_FLAGS = {
    "search_ads_family_self_certified", "search_ads_child_directed", "search_ads_under_age",
    "network_a_child_directed",         "network_b_child_directed",  "network_c_child_directed",
    "network_d_child_directed",
};

// Missing revenue becomes 0, so a reader of the result cannot tell an unknown price from a zero
// one.
ImpressionData ToImpressionData(const MediationImpression& impression) {
    return {
        .impression_id = impression.auctionId,
        .ad_placement = impression.placement,
        .ad_platform = "AdMediation",
        .ad_source = impression.adNetwork,
        .ad_unit_id = impression.instanceId,
        .ad_unit_name = impression.instanceName,
        .ad_format = impression.adUnit,
        .currency = "USD",
        .value = impression.revenue.value_or(0),
    };
}

void DebugLog(std::string message) {
    SDKDebug::Log(ServiceName::AdMediation, std::move(message));
}

}  // namespace

// Without a key or an SDK it returns early and leaves the state unchanged. Metadata, consent,
// listener and segment are handed over before the SDK starts, so that it starts with them in
// place.
void MediationWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::AdMediation);
    const std::string& appKey = ForAge(settings.key1, settings.key1_no_comp);
    if (appKey.empty()) return;
    if (!sdk) return Log::Info("MediationWrapper::Init - The mediation network's SDK is not present");

    if (SDKDebug::IsServiceInTestMode(ServiceName::AdMediation)) sdk->SetMetaData("is_test_suite", "enable");
    SetPrivacy();
    sdk->SetListener([this](const MediationEvent& event) { OnEvent(event); });
    // The segment's flags travel as the texts "1" and "0". Session number 3 still sends "1" for
    // the second flag, and session number 4 sends "0".
    sdk->SetSegment({static_cast<int64_t>(SavedData::first_launch_timestamp()),
                     {{"newUser", SavedData::first_run() ? "1" : "0"},
                      {"under3SessionsUser", SavedData::session_num() < 4 ? "1" : "0"}}});
    sdk->Init(appKey);
    sdk->ValidateIntegration();
    DebugLog("AdMediation: Initialized");
    // The adapter counts as enabled once these calls return. It does not wait for
    // InitializationCompleted.
    state = STATE_ENABLED;
}

// True means that the unit is loaded or loading. Only an empty unit is accepted, so one that is
// already loading or loaded is not requested twice.
bool MediationWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) {
    if (!sdk || ad.state != AdData::STATE_EMPTY) return false;
    return TrySdk("AdMediation LoadAd", [&] {
        if (const auto format = FullScreenFormatOf(ad.type)) {
            // The SDK may already hold an ad of this format, perhaps requested for another unit.
            // Then this unit is loaded at once, without a request.
            if (sdk->IsReady(*format)) {
                ad.SetLoaded();
                return true;
            }
            // Noted before the request, so that the outcome can be tracked against the unit that
            // asked. A later request for the same format replaces it.
            lastLoad[*format] = &ad;
            sdk->Load(*format);
        } else if (ad.type == AdData::TYPE_BANNER && preferences) {
            // The banner is hidden as soon as it is requested, and appears only when ShowAd asks
            // for it.
            sdk->LoadBanner(*preferences);
            sdk->SetBannerShown(false);
        } else {
            ad.SetFailedToLoad();
            return false;
        }
        // Marking the unit after the request works because the SDK never reports inside a call.
        // Otherwise this would overwrite the outcome.
        ad.SetStartedLoading();
        return true;
    });
}

// A banner is only made visible and leaves the adapter's state alone. A full-screen ad moves it to
// STATE_SHOWING_AD.
bool MediationWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    return TrySdk("AdMediation ShowAd", [&] {
        if (ad.type == AdData::TYPE_BANNER) {
            sdk->SetBannerShown(true);
            return true;
        }
        const auto format = FullScreenFormatOf(ad.type);
        if (!format) return false;
        // The SDK can lose an ad after the unit was marked loaded. Emptying the unit lets LoadAd
        // accept it again.
        if (!sdk->IsReady(*format)) {
            ad.SetEmpty();
            return false;
        }
        // Cleared before Show, because the events of this show set them again. A leftover value
        // would credit this show with the last one's reward or impression.
        impression_success_event_called = completed = false;
        last_shown_ad_type = TypeOf(*format);
        sdk->Show(*format, ad.ad_location->keyword);
        // Set last, so that a Show that throws does not leave the adapter in the showing state.
        state = STATE_SHOWING_AD;
        return true;
    });
}

void MediationWrapper::HideBannerAd() {
    if (sdk) sdk->SetBannerShown(false);
}

void MediationWrapper::Update() {
    AdService::Update();
    // A reward ends the wait at once. Without one, the count rises by one per call until it passes
    // the limit.
    if (!wait_for_reward || (!completed && iteration_count++ <= WAIT_ITERATION_LIMIT)) return;
    DebugLog(completed ? "AdMediation: The video earned its reward" : "AdMediation: The video closed without a reward");
    wait_for_reward = false;
    Finish(AdData::TYPE_VIDEO, completed);
}

void MediationWrapper::OnAppPause(bool paused) {
    if (sdk) sdk->OnApplicationPause(paused);
}

// Needs the SDK, which Init has checked. A child never counts as consenting: even with consent on
// record, consent is false, the device id opt-out is "true" and the child flags are "true".
void MediationWrapper::SetPrivacy() {
    const bool child = !PrivacySettings::age_over_kids_protection_limit();
    const bool consent = !child && PrivacySettings::consent_to_collect_data();
    const auto set = [this](std::string_view key, bool value) { sdk->SetMetaData(key, value ? "true" : "false"); };
    sdk->SetConsent(consent);
    set("do_not_sell", true);
    set("is_child_directed", child);
    set("is_deviceid_optout", !consent);
    // Sent for adults too, as "false", so that a network gets an explicit answer either way.
    for (const char* flag : CHILD_FLAGS) set(flag, child);
    if (child) sdk->SetMetaData("search_ads_max_content_rating", "general_audience");
}

void MediationWrapper::OnEvent(const MediationEvent& event) {
    using enum MediationEventKind;
    const std::string_view type = TypeOf(event.format);
    const bool fullScreen = event.format != NetworkFormat::Banner;
    DebugLog(fmt::format("AdMediation: {} {} {}", type, EnumName(event.kind), event.errorDescription));
    switch (event.kind) {
        case InitializationCompleted:
            if (SDKDebug::IsServiceInTestMode(ServiceName::AdMediation)) sdk->LaunchTestSuite();
            break;
        case ImpressionDataReady:
            // Stops TrackShow from tracking the same show again. The data is kept for the click
            // and finish events that follow.
            impression_success_event_called = true;
            current_impression_data = ToImpressionData(event.impression);
            TrackEvent(EVENT_SHOW, location_showing, last_shown_ad_type, current_impression_data);
            break;
        case Ready:
        case LoadFailed: OnLoadEnded(event); break;
        case Unavailable: TrackAdLoad(lastLoad[event.format], "adUnavailable"); break;
        case Opened:
            if (fullScreen) Tasks::Start(TrackShow(type));
            break;
        case ShowFailed:
            SetAdFailedToLoad(ALL_KEYS, type);
            AdCompleted(false);
            break;
        case Clicked: TrackEvent(EVENT_CLICK, location_showing, type, current_impression_data); break;
        // Only noted here. Update delivers the result, so the reward may come before or after the
        // close.
        case Rewarded: completed = true; break;
        case Closed:
            if (fullScreen) OnClosed(event.format);
            break;
        default: break;
    }
}

// The outcome applies to the units of the type together, while the load is tracked for the one
// that asked last. Error code 7, for example, is tracked as "failedToLoad_code_7".
void MediationWrapper::OnLoadEnded(const MediationEvent& event) {
    const std::string_view type = TypeOf(event.format);
    if (event.kind == MediationEventKind::LoadFailed) {
        SetAdFailedToLoad(ALL_KEYS, type);
        return TrackAdLoad(lastLoad[event.format], fmt::format("failedToLoad_code_{}", event.errorCode));
    }
    SetAdLoaded(ALL_KEYS, type);
    TrackAdLoad(lastLoad[event.format]);
    if (event.format != NetworkFormat::Banner) TrackEvent(EVENT_LOADED, location_showing, type);
}

// A rewarded video only starts the wait in Update. An interstitial has nothing to earn, so it
// finishes at once as a success.
void MediationWrapper::OnClosed(NetworkFormat format) {
    if (format == NetworkFormat::Rewarded) {
        wait_for_reward = true;
        iteration_count = 0;
    } else {
        Finish(AdData::TYPE_INTERSTITIAL, true);
    }
    // Showing one format may have cost the SDK its ad of the other.
    const auto other = format == NetworkFormat::Rewarded ? NetworkFormat::Interstitial : NetworkFormat::Rewarded;
    if (!sdk->IsReady(other) && GetAdState(ALL_KEYS, TypeOf(other)) == AdData::STATE_LOADED)
        SetAdEmpty(ALL_KEYS, TypeOf(other));
}

// Emptying the units comes last and is what allows the next LoadAd for this type.
void MediationWrapper::Finish(std::string_view type, bool earned) {
    AdCompleted(earned);
    TrackEvent(EVENT_FINISHED, location_showing, type, current_impression_data);
    SetAdEmpty(ALL_KEYS, type);
}

// The view is held across both waits, so the text behind it must outlive them.
Task MediationWrapper::TrackShow(std::string_view type) {
    co_await NextFrame();
    co_await RealSeconds(1);
    if (impression_success_event_called) co_return;
    DebugLog("AdMediation: Tracking the show without impression data");
    TrackEvent(EVENT_SHOW, location_showing, type);
}

}  // namespace sdk::inline ads
