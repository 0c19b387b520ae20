#pragma once

#include <memory>

#include "sdk/ads/core/AdService.h"
#include "sdk/ads/kidsafe/IKidSafeAdsSdk.h"

namespace sdk::inline ads {

/// The adapter of the first kid-safe network. A unit's key lists the network's placements, as "31245;31246".
class KidSafeAdsWrapper final : public AdService {
public:
    static constexpr int SERVICE_ID = 3;

    /// Without an SDK it stays disabled.
    explicit KidSafeAdsWrapper(std::unique_ptr<IKidSafeAdsSdk> sdk) : AdService(SERVICE_ID), sdk(std::move(sdk)) {}

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool ShowAd(AdData& ad) override;

private:
    static std::vector<int> PlacementsOf(const AdData& ad);

    void OnEvent(NetworkFormat format, int placement_id, KidSafeAdEvent event);
    void OnShown(NetworkFormat format);
    void TrackLoad(int placement_id, std::string_view reason = {}) const;
    void TrackImpression(std::string_view type, int trackers) const;

    std::unique_ptr<IKidSafeAdsSdk> sdk;
    bool completed = false;
};

}  // namespace sdk::inline ads
