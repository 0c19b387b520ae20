/*
 * Translates typed requests into calls by method name on the native library, and its loosely typed
 * results back into plain values. InitNativeBridge must succeed first: it sets the flag without
 * which Call does nothing.
 */
#include "sdk/ads/orvaads/OrvaAdsAndroid.h"

#include "engine/content/Json.h"

namespace sdk::inline ads {

namespace {

using enum NativeObject;

// A result of another type, including no result, becomes an empty value instead of an exception.
template <class T>
T OrEmpty(const NativeResult& result) {
    return std::holds_alternative<T>(result) ? std::get<T>(result) : T();
}

}  // namespace

void ConversionLevel::Describe(Fields& fields) {
    fields.Optional("keyword", keyword);
    fields.Optional("link", link);
}

void ConversionModel::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("keyword", keyword);
    fields.Optional("ad_type", ad_type);
    fields.Optional("levels", levels);
}

void OrvaAdsAndroid::InitNativeBridge(const std::string& obj_name) {
    if (!library) return Log::Info("OrvaAdsAndroid::InitNativeBridge - The native ad library is not present");
    // Made directly, because Call drops everything until the flag below is set. If this throws,
    // the bridge stays unconnected.
    library->CallStatic("getInstance", {Activity});
    connected = true;
    for (const OrvaAdFormatInfo& format : OrvaAdFormatInfo::All()) {
        // The object's name goes first, then the receivers in the order of the format's events.
        // For the panel that is the name, "OnPanelLoadedCallback", "OnPanelShowCallback" and so
        // on.
        std::vector<NativeArgument> arguments{obj_name};
        for (const OrvaAdsEventKind kind : format.events) arguments.emplace_back(format.Receiver(kind));
        Call(format.setEvents, arguments);
    }
    Call("setProductionAppIdRequest", {obj_name, std::string("RequestProductionAppId")});
    Call("setConversionModelUpdate", {obj_name, std::string(METHOD_NAME_CONVERSION_MODEL_UPDATE)});
    Call("setLoggedMessageEvent", {obj_name, std::string(METHOD_NAME_LOGGED_MESSAGE_EVENT)});
}

// The flag is set only after a library was found, so it also stands in for the null check.
NativeResult OrvaAdsAndroid::Call(std::string_view method, const std::vector<NativeArgument>& arguments) {
    return connected ? library->CallStatic(method, arguments) : NativeResult();
}

// The panel's method takes the activity as well. The others take just the context, as in
// "loadRewardedVideo".
void OrvaAdsAndroid::Load(OrvaAdFormat format) {
    if (format == OrvaAdFormat::Panel) {
        Call("loadPanel", {Activity, Context});
    } else {
        Call(fmt::format("load{}", OrvaAdFormatInfo::Of(format).name), {Context});
    }
}

// A cached rewarded video, for example, calls "showCachedRewardedVideo".
void OrvaAdsAndroid::Show(OrvaAdFormat format, bool cached) {
    Call(fmt::format("show{}{}", cached ? "Cached" : "", OrvaAdFormatInfo::Of(format).name), {Context});
}

void OrvaAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
    Call("showPanel", {Activity, Context, animated, offset});
}

void OrvaAdsAndroid::HidePanel(bool animated) {
    Call("hidePanel", {Activity, Context, animated});
}

std::vector<std::string> OrvaAdsAndroid::GetFilters() {
    return OrEmpty<std::vector<std::string>>(Call("getFilters"));
}

std::string OrvaAdsAndroid::GetTargetAdCampaign() {
    return OrEmpty<std::string>(Call("getTargetAdCampaign"));
}

std::optional<ConversionModel> OrvaAdsAndroid::GetConversionModel() {
    try {
        return Json::Read<ConversionModel>(OrEmpty<std::string>(Call("getConversionModelJson")));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace sdk::inline ads
