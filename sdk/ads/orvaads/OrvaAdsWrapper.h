#pragma once

#include <map>

#include "sdk/ads/core/AdService.h"
#include "sdk/ads/orvaads/OrvaAdsAndroid.h"

namespace sdk::inline ads {

/// The adapter of the maker's own ad client.
class OrvaAdsWrapper final : public AdService {
public:
    static constexpr int SERVICE_ID = 17;

    OrvaAdsWrapper();

    static Event<const std::optional<ConversionModel>&>& ConversionModelUpdatedEvent();
    /// For the developer console, which then adds its tab.
    static Event<>& OnInitialized();

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    /// A panel is shown, but answers false: it is no full-screen ad to wait for.
    bool ShowAd(AdData& ad) override;
    void HidePanelAd(bool show_animation) override;

private:
    void OnAdEvent(const OrvaAdsEvent& event);
    /// The library has one cache for both kinds of video, so a change to either is a change to both.
    void ChangeFamily(std::string_view type, void (AdService::*change)(Key, std::string_view));

    std::vector<Subscription> subscriptions;
    std::map<OrvaAdFormat, AdData*> lastAdData;
    bool completed = false;
};

}  // namespace sdk::inline ads
