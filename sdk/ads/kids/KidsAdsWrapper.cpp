/*
 * Connects the ad layer to an SDK that holds one ad of each format. `LoadAd` and `ShowAd` only
 * start the work; the outcome arrives later in `OnEvent`, which updates the units, tracks the
 * event and ends the show. Because events name a format and no unit, state changes go to all units
 * of that type. `completed` carries from the impression to the close whether the ad counts as
 * watched.
 */
#include "sdk/ads/kids/KidsAdsWrapper.h"

#include "sdk/core/debug/SDKDebug.h"

namespace sdk::inline ads {

void KidsAdsWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::KidsAds);
    const std::string& developerId = ForAge(settings.key1, settings.key1_no_comp);
    const std::string& token = ForAge(settings.key2, settings.key2_no_comp);
    // Both keys are needed; without either the adapter stays disabled.
    if (developerId.empty() || token.empty()) return;
    if (!sdk) return Log::Info("KidsAdsWrapper::Init - The network's SDK is not present");

    sdk->Init(developerId, token, [this](NetworkFormat format, KidsAdEvent event) { OnEvent(format, event); });
    SDKDebug::Log(ServiceName::KidsAds, "KidsAds: Initialized");
    state = STATE_ENABLED;
}

bool KidsAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
    const auto format = FullScreenFormatOf(ad.type);
    return sdk && format && ad.state == AdData::STATE_EMPTY && TrySdk("KidsAds LoadAd", [&] {
               ad.SetStartedLoading();
               // Remembered because the SDK's answer names only the format, and `TrackAdLoad`
               // needs the unit.
               lastLoad[*format] = &ad;
               sdk->Load(*format);
               return true;
           });
}

bool KidsAdsWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    const auto format = FullScreenFormatOf(ad.type);
    return format && TrySdk("KidsAds ShowAd", [&] {
               if (!sdk->IsLoaded(*format)) return false;
               // Showing uses up the SDK's ad, so the unit becomes empty and `LoadAd` will accept
               // it again.
               ad.SetEmpty();
               sdk->Show(*format);
               state = STATE_SHOWING_AD;
               return true;
           });
}

void KidsAdsWrapper::OnEvent(NetworkFormat format, KidsAdEvent event) {
    using enum KidsAdEvent;
    const std::string_view type = TypeOf(format);
    SDKDebug::Log(ServiceName::KidsAds, fmt::format("KidsAds: {} {}", type, EnumName(event)));
    switch (event) {
        case Loaded:
            SetAdLoaded(ALL_KEYS, type);
            TrackAdLoad(lastLoad[format]);
            return TrackEvent(EVENT_LOADED, location_showing, type);
        case FailedToLoad: TrackAdLoad(lastLoad[format], "failedToLoad"); return SetAdFailedToLoad(ALL_KEYS, type);
        case FailedToShow: SetAdFailedToLoad(ALL_KEYS, type); return AdCompleted(false);
        case Impression:
            AdStarted();
            // An interstitial counts as completed once it is seen. A rewarded video starts at
            // false, which also clears the result of the show before, and needs `RewardReceived`
            // before `Closed`.
            completed = format == NetworkFormat::Interstitial;
            return TrackEvent(EVENT_SHOW, location_showing, type, ImpressionAtRate(type, "KidsAds"));
        case Shown: return;
        case RewardReceived: completed = true; return;
        case Closed: AdCompleted(completed); return TrackEvent(EVENT_FINISHED, location_showing, type);
    }
}

}  // namespace sdk::inline ads
