/*
 * Connects the ad layer to the SDK's core at start-up. It registers the content components, passes
 * each outside SDK to the adapter or wrapper that uses it, and fills the service tables through
 * which the driver steps the layer. Nothing is stepped from here: the layer starts when the driver
 * calls the `init` hooks.
 */
#include "sdk/ads/AdsModule.h"

#include "engine/content/ContentTypes.h"
#include "engine/platform/Settings.h"
#include "sdk/ads/AdQualitySdkWrapper.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/core/AdsPerMinuteTracker.h"
#include "sdk/ads/kids/KidsAdsWrapper.h"
#include "sdk/ads/kidsafe/KidSafeAdsWrapper.h"
#include "sdk/ads/mediation/MediationWrapper.h"
#include "sdk/ads/orvaads/OrvaAds.h"
#include "sdk/ads/orvaads/OrvaAdsWrapper.h"
#include "sdk/ads/standins/OutsideAdSdks.h"
#include "sdk/ads/surfaces/InGameAdUnit.h"
#include "sdk/ads/surfaces/PanelAdController.h"
#include "sdk/ads/testads/TestAdsController.h"
#include "sdk/core/Orvanta.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace sdk::inline ads {
namespace {

// Takes the bundle by value so that each SDK can be moved to its one owner. OrvaAdsWrapper is
// given none, since its library goes to OrvaAds instead.
void RegisterAdapters(OutsideAdSdks sdks) {
    AdServices::RegisterAdService(std::make_unique<MediationWrapper>(std::move(sdks.mediation)));
    AdServices::RegisterAdService(std::make_unique<KidSafeAdsWrapper>(std::move(sdks.kidSafe)));
    AdServices::RegisterAdService(std::make_unique<KidsAdsWrapper>(std::move(sdks.kids)));
    AdServices::RegisterAdService(std::make_unique<OrvaAdsWrapper>());
    OrvaAds::SetLibrary(std::move(sdks.ownAds));
    AdQualitySdkWrapper::SetSdk(std::move(sdks.adQuality));
}

}  // namespace

void StartAdsModule() {
    ContentTypes::AddComponents<OrvaAds, PanelAdController, InGameAdUnit, InGameAdUnitClickHandler>();
    ContentTypes::AddComponents<TestAdsController, TestAdsReferences, TestAdsEvents>();
    AdQualitySdkWrapper::Init();
    // Only the exact text "standin" selects `StandIns`; with any other value the wrappers get what
    // a default-constructed bundle holds.
    RegisterAdapters(Settings::Get("outside_sdks") == "standin" ? OutsideAdSdks::StandIns() : OutsideAdSdks());

    // Assigning the whole table resets any hook that is not named here. `isShowingAd` reads the
    // state at each call, so it cannot go stale.
    Orvanta::Services().adServices = {
        .init = AdServices::Init,
        .update = AdServices::Update,
        .onAppPause = AdServices::OnApllicationPause,
        .isShowingAd = [] { return AdServices::state() == AdServices::STATE_SHOWING_AD; },
    };
    Orvanta::Services().adsPerMinuteTracker = {
        .init = AdsPerMinuteTracker::Init,
        .update = AdsPerMinuteTracker::Update,
        .onAppQuit = AdsPerMinuteTracker::OnAppQuit,
    };
    // The lambda captures nothing, so it may run long after this function has returned.
    PrivacySettings::OnWaitForPrivacySettings()
        .Subscribe([] { AdServices::SetState(AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS); })
        .Detach();
}

}  // namespace sdk::inline ads
