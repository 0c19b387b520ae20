#pragma once

#include <memory>
#include <optional>

#include "sdk/ads/orvaads/INativeAdLibrary.h"
#include "sdk/ads/orvaads/OrvaAdsEvent.h"

namespace sdk::inline ads {

struct ConversionLevel {
    void Describe(Fields& fields);

    std::string keyword;
    std::string link;
};

struct ConversionModel {
    void Describe(Fields& fields);

    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;
};

/// The only code that talks to the native ad library. Until it is connected, and for good if there is no library, calls
/// do nothing and questions get empty answers. The library's failures pass through.
class OrvaAdsAndroid {
public:
    static constexpr std::string_view METHOD_NAME_CONVERSION_MODEL_UPDATE = "OnConversionModelUpdateCallback";
    static constexpr std::string_view METHOD_NAME_LOGGED_MESSAGE_EVENT = "OnLoggedNativeMessageCallback";

    void SetLibrary(std::unique_ptr<INativeAdLibrary> native) { library = std::move(native); }

    /// Connects, and tells the library which object and methods to send its messages to.
    void InitNativeBridge(const std::string& obj_name);
    void Init() { Call("init", {NativeObject::Context}); }
    /// For the methods that take plain values.
    NativeResult Call(std::string_view method, const std::vector<NativeArgument>& arguments = {});

    void Load(OrvaAdFormat format);
    /// Shows what it has loaded, or what it holds in its own cache.
    void Show(OrvaAdFormat format, bool cached);
    void ShowPanel(bool animated, AdOffset offset);
    void HidePanel(bool animated);

    std::vector<std::string> GetFilters();
    std::string GetTargetAdCampaign();
    /// Nothing if it fails in any way.
    std::optional<ConversionModel> GetConversionModel();

private:
    std::unique_ptr<INativeAdLibrary> library;
    bool connected = false;
};

}  // namespace sdk::inline ads
