#pragma once

#include <memory>

#include "sdk/ads/core/AdService.h"
#include "sdk/ads/mediation/IMediationSdk.h"

namespace sdk::inline ads {

/// The adapter of the mediation network: interstitials, rewarded videos and banners.
class MediationWrapper final : public AdService {
public:
    static constexpr int SERVICE_ID = 7;

    /// Without an SDK it stays disabled.
    explicit MediationWrapper(std::unique_ptr<IMediationSdk> sdk) : AdService(SERVICE_ID), sdk(std::move(sdk)) {}

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool ShowAd(AdData& ad) override;
    void HideBannerAd() override;
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    void SetPrivacy();
    void OnEvent(const MediationEvent& event);
    void OnLoadEnded(const MediationEvent& event);
    void OnClosed(NetworkFormat format);
    void Finish(std::string_view type, bool earned);
    /// Tracks the show a second after the ad opened, unless its impression has done so by then.
    Task TrackShow(std::string_view type);

    std::unique_ptr<IMediationSdk> sdk;
    std::map<NetworkFormat, AdData*> lastLoad;
    std::string_view last_shown_ad_type;
    bool impression_success_event_called = false;
    std::optional<ImpressionData> current_impression_data;
    bool completed = false;
    /// The reward may be reported just after the close, so the result waits a few frames for it.
    bool wait_for_reward = false;
    int iteration_count = 0;
};

}  // namespace sdk::inline ads
