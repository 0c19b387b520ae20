#pragma once

#include <memory>

#include "sdk/ads/AdQualitySdkWrapper.h"
#include "sdk/ads/kids/IKidsAdsSdk.h"
#include "sdk/ads/kidsafe/IKidSafeAdsSdk.h"
#include "sdk/ads/mediation/IMediationSdk.h"
#include "sdk/ads/orvaads/INativeAdLibrary.h"

namespace sdk::inline ads {

/// The outside SDKs that the ad layer can use. As shipped there are none.
struct OutsideAdSdks {
    /// Local stand-ins for all of them; see `StandInNetwork`.
    static OutsideAdSdks StandIns();

    std::unique_ptr<IMediationSdk> mediation;
    std::unique_ptr<IKidSafeAdsSdk> kidSafe;
    std::unique_ptr<IKidsAdsSdk> kids;
    std::unique_ptr<INativeAdLibrary> ownAds;
    std::unique_ptr<IAdQualitySdk> adQuality;
};

}  // namespace sdk::inline ads
