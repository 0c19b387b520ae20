#pragma once

#include <functional>

#include "sdk/ads/orvaads/OrvaAdsAndroid.h"

namespace sdk::inline ads {

/// The game's side of the maker's own ad client. The first one survives scene loads. It passes requests to the native
/// library, and receives that library's messages, addressed to its object by name, as events.
class OrvaAds final : public Component {
public:
    /// Following it throws if there is none.
    static Handle<OrvaAds> instance();
    /// For a start-up hook.
    static void SetLibrary(std::unique_ptr<INativeAdLibrary> library);
    /// For the library, from any thread: has the named method of the named object called on the main thread.
    static void SendMessage(std::string objectName, std::string receiver, std::string message);

    static Event<const OrvaAdsEvent&>& OnAdEvent();
    static Event<>& OnConversionModelUpdate();
    static Event<const std::string&>& OnLoggedNativeMessage();

    // These wait, in order, until the library is initialised.
    static void AddFilter(std::string filter);
    static void RemoveFilter(std::string filter);
    static void SetTargetAdCampaign(std::string campaignId);
    static void GetFilters(std::function<void(std::vector<std::string>)> answer);
    static void GetTargetAdCampaign(std::function<void(std::string)> answer);

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void InitNativeBridge() const;
    void Init() const;

    // These are dropped until it is initialised.
    void Load(OrvaAdFormat format) const;
    void Show(OrvaAdFormat format, bool cached) const;
    void ShowPanel(bool animated) const;
    void HidePanel(bool animated) const;

    std::optional<ConversionModel> GetConversionModel() const;
    void Print(const std::string& tag, const std::string& message) const;

    // These take effect at once. What they mean is the library's business.
    void SetDebugMode(bool value) const { Set("setDebugMode", value); }
    void SetCacheIdleTimeout(int value) const { Set("setCacheIdleTimeout", value); }
    void SetCacheFailedTimeout(int value) const { Set("setCacheFailedTimeout", value); }
    void SetCacheHandleTimeout(int value) const { Set("setCacheHandleTimeout", value); }
    void SetConnectionTimeout(int value) const { Set("setConnectionTimeout", value); }
    void SetVastUrl(const std::string& value) const { Set("setVastUrl", value); }
    void SetCacheStaticLimit(int value) const { Set("setCacheStaticLimit", value); }
    void SetCacheVideoLimit(int value) const { Set("setCacheVideoLimit", value); }
    void SetCachePanelLimit(int value) const { Set("setCachePanelLimit", value); }
    void SetCachedAdsQueueLimit(int value) const { Set("setCachedAdsQueueLimit", value); }
    void SetAutoCacheStaticState(bool value) const { Set("setAutoCacheStaticState", value); }
    void SetAutoCacheVideoState(bool value) const { Set("setAutoCacheVideoState", value); }
    void SetAutoCachePanelState(bool value) const { Set("setAutoCachePanelState", value); }
    void SetCachedAdsQueueState(bool value) const { Set("setCachedAdsQueueState", value); }
    void SetInstallTrackingUrl(const std::string& value) const { Set("setInstallTrackingUrl", value); }
    void SetCloseableVideo(bool value) const { Set("setCloseableVideo", value); }
    void InterstitialVideoDuration(int value) const { Set("interstitialVideoDuration", value); }
    void SetAttributionEnabled(bool value) const { Set("setAttributionEnabled", value); }
    void SetCampaignCappingState(bool value) const { Set("setCampaignCappingState", value); }
    void SetCreativeCappingState(bool value) const { Set("setCreativeCappingState", value); }
    void SetGameCappingState(bool value) const { Set("setGameCappingState", value); }
    void SetCampaignInRowCappingState(bool value) const { Set("setCampaignInRowCappingState", value); }
    void SetCreativeInRowCappingState(bool value) const { Set("setCreativeInRowCappingState", value); }
    void SetGameInRowCappingState(bool value) const { Set("setGameInRowCappingState", value); }
    void SetCampaignMaxLoadsCappingState(bool value) const { Set("setCampaignMaxLoadsCappingState", value); }
    void SetCreativeMaxLoadsCappingState(bool value) const { Set("setCreativeMaxLoadsCappingState", value); }
    void SetGameMaxLoadsCappingState(bool value) const { Set("setGameMaxLoadsCappingState", value); }
    void SetCampaignsCappedByAdType(bool value) const { Set("setCampaignsCappedByAdType", value); }
    void SetCreativeCappedByAdType(bool value) const { Set("setCreativeCappedByAdType", value); }
    void SetGamesCappedByAdType(bool value) const { Set("setGamesCappedByAdType", value); }
    void SetCampaignsInRowLimit(int value) const { Set("setCampaignsInRowLimit", value); }
    void SetCreativeInRowLimit(int value) const { Set("setCreativeInRowLimit", value); }
    void SetGameInRowLimit(int value) const { Set("setGameInRowLimit", value); }
    void SetCappingPerCampaign(int value) const { Set("setCappingPerCampaign", value); }
    void SetCappingPerCreative(int value) const { Set("setCappingPerCreative", value); }
    void SetCappingPerGame(int value) const { Set("setCappingPerGame", value); }

private:
    static void Set(std::string_view method, NativeArgument value);
};

}  // namespace sdk::inline ads
