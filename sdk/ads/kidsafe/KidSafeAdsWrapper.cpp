/*
 * Connects the ad layer to an SDK that keeps ads by numbered placement, of which one unit may list
 * several. `LoadAd` asks for one placement and `ShowAd` plays whichever has an ad; the results
 * come back through `OnEvent`. That method updates all units of the format, tracks the event and
 * ends the show. `completed` is set when the ad appears or ends, and is read when it closes.
 */
#include "sdk/ads/kidsafe/KidSafeAdsWrapper.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/debug/SDKDebug.h"

namespace sdk::inline ads {

namespace {

constexpr std::string_view PLATFORM = "KidSafeAds";

}  // namespace

void KidSafeAdsWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::KidSafeAds);
    SDKDebug::Log(ServiceName::KidSafeAds, "KidSafeAds: Initializing");
    // The key serves only as a switch here: its value is not passed to the SDK.
    if (ForAge(settings.key1, settings.key1_no_comp).empty()) return;
    if (!sdk) return Log::Info("KidSafeAdsWrapper::Init - The network's SDK is not present");

    sdk->Init(true);
    // The SDK's reports carry a placement but no format, so each format gets a callback that
    // remembers its own.
    for (const NetworkFormat format : {NetworkFormat::Interstitial, NetworkFormat::Rewarded}) {
        sdk->SetUp(format,
                   [this, format](int placement_id, KidSafeAdEvent event) { OnEvent(format, placement_id, event); });
    }
    sdk->SetCloseButton(AppConfig::settings()->kid_safe_ads_skipable_ads);
    state = STATE_ENABLED;
}

bool KidSafeAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
    const auto format = FullScreenFormatOf(ad.type);
    return sdk && format && ad.state == AdData::STATE_EMPTY && TrySdk("KidSafeAds LoadAd", [&] {
               // One placement is picked at random for each load: the key "31245;31246" asks for
               // either. `SetStartedLoading` comes after the call, so if the SDK throws, the unit
               // stays empty and can be tried again.
               sdk->Load(*format, Random::Pick(PlacementsOf(ad)));
               ad.SetStartedLoading();
               return true;
           });
}

bool KidSafeAdsWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    const auto format = FullScreenFormatOf(ad.type);
    return format && TrySdk("KidSafeAds ShowAd", [&] {
               // The choice made by `LoadAd` is not stored, so the placements are tried in the
               // key's order and the first with an ad is played.
               for (const int placement : PlacementsOf(ad)) {
                   if (!sdk->HasAdAvailable(*format, placement)) continue;
                   sdk->Play(*format, placement);
                   state = STATE_SHOWING_AD;
                   return true;
               }
               // No placement has an ad, so the unit is emptied; otherwise `LoadAd`, which takes
               // only empty units, would not load it again.
               ad.SetEmpty();
               return false;
           });
}

std::vector<int> KidSafeAdsWrapper::PlacementsOf(const AdData& ad) {
    std::vector<int> placements;
    for (const std::string& id : Strings::Split(ForAge(ad.key, ad.key_no_comp), ';')) {
        // A part that is not a number becomes placement 0 instead of being dropped: "31245;x"
        // gives 31245 and 0.
        placements.push_back(Strings::ParseInt(id).value_or(0));
    }
    return placements;
}

void KidSafeAdsWrapper::OnEvent(NetworkFormat format, int placement_id, KidSafeAdEvent event) {
    using enum KidSafeAdEvent;
    const std::string_view type = TypeOf(format);
    SDKDebug::Log(ServiceName::KidSafeAds, fmt::format("KidSafeAds: {} {} at {}", type, EnumName(event), placement_id));
    // These may come late, for an ad that the failsafe has ended.
    if (state != STATE_SHOWING_AD && (event == FailedToShow || event == Ended || event == Closed)) return;
    switch (event) {
        case Loaded:
            SetAdLoaded(ALL_KEYS, type);
            TrackEvent(EVENT_LOADED, location_showing, type);
            if (format == NetworkFormat::Interstitial)
                TrackImpression(type, AnalyticsHelper::app_analytics | AnalyticsHelper::attribution);
            return TrackLoad(placement_id);
        case Empty:
        case FailedToLoad:
            SetAdEmpty(ALL_KEYS, type);
            return TrackLoad(placement_id, event == Empty ? "nofill" : "failedToLoad");
        // Only the state is set; no load is tracked, since nothing new was fetched.
        case AlreadyLoaded: return SetAdLoaded(ALL_KEYS, type);
        case Shown: return OnShown(format);
        case FailedToShow: return AdCompleted(false);
        case Clicked: return TrackEvent(EVENT_CLICK, location_showing, type);
        // For a rewarded video this is what earns the reward, so one closed before its end stays
        // at false. For an interstitial `|=` keeps the true set by `OnShown`.
        case Ended: completed |= format == NetworkFormat::Rewarded; return;
        case Closed:
            AdCompleted(completed);
            TrackEvent(EVENT_FINISHED, location_showing, type);
            // Lets `LoadAd` fetch the next ad for these units.
            return SetAdEmpty(ALL_KEYS, type);
    }
}

void KidSafeAdsWrapper::OnShown(NetworkFormat format) {
    const std::string_view type = TypeOf(format);
    const bool interstitial = format == NetworkFormat::Interstitial;
    AdStarted();
    // Also clears what the previous show left behind: a rewarded video begins at false until
    // `Ended`.
    completed = interstitial;
    // The other trackers heard of an interstitial's impression when it loaded.
    TrackEvent(EVENT_SHOW, location_showing, type, ImpressionAtRate(type, PLATFORM), !interstitial);
    // `TrackEvent` was told above to leave out third parties for an interstitial, so the one
    // tracker that has not had the impression gets it here.
    if (interstitial) TrackImpression(type, AnalyticsHelper::orvapulse);
}

void KidSafeAdsWrapper::TrackLoad(int placement_id, std::string_view reason) const {
    const auto unit = std::ranges::find_if(
        ads, [&](const AdData* ad) { return Strings::Contains(ad->key, std::to_string(placement_id)); });
    if (unit != ads.end()) TrackAdLoad(*unit, reason);
}

void KidSafeAdsWrapper::TrackImpression(std::string_view type, int trackers) const {
    // Combining the enum's bits with `|` gives an int, hence the parameter's type and the cast
    // back.
    AnalyticsHelper::TrackAdImpressions(title, EVENT_SHOW, location_showing, type, ImpressionAtRate(type, PLATFORM),
                                        static_cast<AnalyticsHelper::Trackers>(trackers));
}

}  // namespace sdk::inline ads
