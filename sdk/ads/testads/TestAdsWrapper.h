#pragma once

#include "sdk/ads/core/AdService.h"

namespace sdk::inline ads {

/// Takes the networks' place when a tester wants to try the ad flow: it loads in half a second and shows a placeholder.
class TestAdsWrapper final : public AdService {
public:
    /// For the developer console: from now on the layer keeps one unit of each type loaded, all from this service.
    static void SetupTestAds();
    static AppConfigAdNetwork GetAdnetworkParameters();

    TestAdsWrapper();

    void Init() override { state = STATE_ENABLED; }
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool ShowAd(AdData& ad) override;
    void HidePanelAd(bool show_animation) override;
    /// There is no failsafe: the app runs on under a placeholder.
    void Update() override;

private:
    Task FinishLoading(AdData* ad);

    /// Frames to wait for the placement to be known; then the placeholder goes up without its names.
    static constexpr int TRIES_LIMIT = 5;

    bool try_show_ad = false;
    int tries_counter = 0;
};

}  // namespace sdk::inline ads
