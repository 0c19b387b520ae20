#include "sdk/ads/AdsModule.h"

#include "sdk/ads/AdQualitySdkWrapper.h"

namespace sdk::inline ads {

void StartAdsModule() {
    AdQualitySdkWrapper::Init();
}

}  // namespace sdk::inline ads
