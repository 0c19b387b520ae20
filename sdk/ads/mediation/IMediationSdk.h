#pragma once

#include <functional>
#include <map>

#include "sdk/ads/core/NetworkFormat.h"

namespace sdk::inline ads {

/// What one won auction paid.
struct MediationImpression {
    std::string auctionId;
    std::string placement;
    std::string adNetwork;
    std::string instanceId;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;
};

BOOST_DEFINE_ENUM_CLASS(MediationEventKind, InitializationCompleted, SegmentReceived, ImpressionDataReady, Ready,
                        Unavailable, LoadFailed, Opened, ShowSucceeded, ShowFailed, Clicked, Rewarded, Closed,
                        LeftApplication)

struct MediationEvent {
    using Kind = MediationEventKind;

    Kind kind;
    NetworkFormat format = NetworkFormat::Interstitial;
    int errorCode = 0;
    std::string errorDescription;
    MediationImpression impression;
};

struct MediationSegment {
    int64_t userCreationDate = 0;
    std::map<std::string, std::string> custom;
};

/// What we need of the mediation network's SDK, which auctions each request among many networks. It reports on the
/// main thread, and never inside one of these calls.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetListener(std::function<void(const MediationEvent&)> listener) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetSegment(const MediationSegment& segment) = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsReady(NetworkFormat format) const = 0;
    virtual void Load(NetworkFormat format) = 0;
    virtual void Show(NetworkFormat format, std::string_view placement) = 0;

    virtual void LoadBanner(const AdPreferences& preferences) = 0;
    virtual void SetBannerShown(bool shown) = 0;
};

}  // namespace sdk::inline ads
