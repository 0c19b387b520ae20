#include "sdk/ads/AdsModule.h"

#include "sdk/ads/AdQualitySdkWrapper.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/core/AdsPerMinuteTracker.h"
#include "sdk/core/Orvanta.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace sdk::inline ads {

void StartAdsModule() {
    AdQualitySdkWrapper::Init();

    Orvanta::Services().adServices = {
        .init = AdServices::Init,
        .update = AdServices::Update,
        .onAppPause = AdServices::OnApllicationPause,
        .isShowingAd = [] { return AdServices::state() == AdServices::STATE_SHOWING_AD; },
    };
    Orvanta::Services().adsPerMinuteTracker = {
        .init = AdsPerMinuteTracker::Init,
        .update = AdsPerMinuteTracker::Update,
        .onAppQuit = AdsPerMinuteTracker::SaveData,
    };
    PrivacySettings::OnWaitForPrivacySettings()
        .Subscribe([] { AdServices::SetState(AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS); })
        .Detach();
}

}  // namespace sdk::inline ads
