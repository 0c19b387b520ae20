#pragma once

#include <map>
#include <memory>

#include "sdk/ads/core/AdService.h"
#include "sdk/ads/kids/IKidsAdsSdk.h"

namespace sdk::inline ads {

/// The adapter of the second kid-safe network.
class KidsAdsWrapper final : public AdService {
public:
    static constexpr int SERVICE_ID = 4;

    /// Without an SDK it stays disabled.
    explicit KidsAdsWrapper(std::unique_ptr<IKidsAdsSdk> sdk) : AdService(SERVICE_ID), sdk(std::move(sdk)) {}

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool ShowAd(AdData& ad) override;

private:
    void OnEvent(NetworkFormat format, KidsAdEvent event);

    std::unique_ptr<IKidsAdsSdk> sdk;
    std::map<NetworkFormat, AdData*> lastLoad;
    bool completed = false;
};

}  // namespace sdk::inline ads
