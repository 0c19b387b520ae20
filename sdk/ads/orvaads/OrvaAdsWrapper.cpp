/*
 * Connects the ad layer to the maker's own ad client. Init connects, configures and starts the
 * client, then subscribes to its events. LoadAd and ShowAd find the format by the unit's ad type
 * and pass the request on; OnAdEvent turns the answers into unit states, tracked events and the
 * end of a show. The two video types share their state, so most changes to one also go to the
 * other.
 */
#include "sdk/ads/orvaads/OrvaAdsWrapper.h"

#include "engine/core/Strings.h"
#include "sdk/ads/core/NetworkFormat.h"
#include "sdk/ads/orvaads/OrvaAds.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/debug/SDKDebug.h"

namespace sdk::inline ads {

namespace {

// Global, so that others can subscribe before an adapter exists.
struct State {
    Event<const std::optional<ConversionModel>&> conversionModelUpdated;
    Event<> onInitialized;
};

void DebugLog(std::string_view message) {
    SDKDebug::Log(ServiceName::OrvaAds, fmt::format("OrvaAds: {}", message));
}

// Null for an ad type that is not in the table, which makes LoadAd and ShowAd refuse the unit.
const OrvaAdFormatInfo* FormatOf(const AdData& ad) {
    const auto formats = OrvaAdFormatInfo::All();
    const auto found = std::ranges::find(formats, ad.type, &OrvaAdFormatInfo::type);
    return found == formats.end() ? nullptr : &*found;
}

// The log text of an event. Opened becomes "opened", while a panel's error stays plain "error",
// without its message.
std::string InWords(const OrvaAdsEvent& event) {
    if (event.kind == OrvaAdsEventKind::NoFill) return "no fill";
    if (event.kind == OrvaAdsEventKind::Error && event.format != OrvaAdFormat::Panel)
        return "error with message: " + event.data;
    return Strings::ToLower(EnumName(event.kind));
}

// Belongs between InitNativeBridge and Init: earlier, the bridge would drop the settings, and
// later, the library would already have started without them.
void Configure(const OrvaAds& client, const AppConfigSettings& config) {
    // Either the service's test mode or the configuration is enough to turn debugging on.
    client.SetDebugMode(SDKDebug::IsServiceInTestMode(ServiceName::OrvaAds) || config.orva_ads_debug_enabled);
    client.SetCacheIdleTimeout(config.orva_ads_cache_idle_timeout);
    client.SetCacheFailedTimeout(config.orva_ads_cache_failed_timeout);
    client.SetCacheHandleTimeout(config.orva_ads_cache_handle_timeout);
    client.SetConnectionTimeout(config.orva_ads_connection_timeout);
    client.SetVastUrl(config.orva_ads_vast_url);
    client.SetCacheStaticLimit(config.orva_ads_cache_static_limit);
    client.SetCacheVideoLimit(config.orva_ads_cache_video_limit);
    client.SetCachePanelLimit(config.orva_ads_cache_panel_limit);
    client.SetCachedAdsQueueLimit(config.orva_ads_queue_limit);
    client.SetAutoCacheStaticState(config.orva_ads_auto_cache_static_enabled);
    client.SetAutoCacheVideoState(config.orva_ads_auto_cache_video_enabled);
    client.SetAutoCachePanelState(config.orva_ads_auto_cache_panel_enabled);
    client.SetCachedAdsQueueState(config.orva_ads_queue_enabled);
    client.SetInstallTrackingUrl(config.orva_ads_install_tracking_url);
    client.SetCloseableVideo(config.orva_ads_closable_video_enabled);
    client.InterstitialVideoDuration(config.orva_ads_video_interstitial_duration);
    client.SetAttributionEnabled(config.orva_ads_attribution_enabled);
    client.SetCampaignCappingState(config.orva_ads_capping_campaign_capping_enabled);
    client.SetCreativeCappingState(config.orva_ads_capping_creative_capping_enabled);
    client.SetGameCappingState(config.orva_ads_capping_game_capping_enabled);
    client.SetCampaignInRowCappingState(config.orva_ads_campaigns_in_a_row_capping_enabled);
    client.SetCreativeInRowCappingState(config.orva_ads_capping_creative_in_a_row_capping_enabled);
    client.SetGameInRowCappingState(config.orva_ads_capping_game_in_a_row_capping_enabled);
    client.SetCampaignMaxLoadsCappingState(config.orva_ads_capping_max_campaigns_per_session_capping_enabled);
    client.SetCreativeMaxLoadsCappingState(config.orva_ads_capping_max_creatives_per_session_capping_enabled);
    client.SetGameMaxLoadsCappingState(config.orva_ads_capping_max_game_per_session_capping_enabled);
    client.SetCampaignsCappedByAdType(config.orva_ads_capping_campaigns_capped_by_ad_type);
    client.SetCreativeCappedByAdType(config.orva_ads_capping_creatives_capped_by_ad_type);
    client.SetGamesCappedByAdType(config.orva_ads_capping_games_by_ad_type);
    client.SetCampaignsInRowLimit(config.orva_ads_capping_limit_campaigns_in_a_row);
    client.SetCreativeInRowLimit(config.orva_ads_capping_limit_creatives_in_a_row);
    client.SetGameInRowLimit(config.orva_ads_capping_limit_games_in_row);
    client.SetCappingPerCampaign(config.orva_ads_capping_by_campaign_limit);
    client.SetCappingPerCreative(config.orva_ads_capping_by_creative_limit);
    client.SetCappingPerGame(config.orva_ads_capping_by_game_limit);
}

}  // namespace

// Subscribed here rather than in Init, so that lines the library logs while it is being connected
// are not missed.
OrvaAdsWrapper::OrvaAdsWrapper() : AdService(SERVICE_ID) {
    subscriptions.push_back(OrvaAds::OnLoggedNativeMessage().Subscribe(
        [](const std::string& line) { SDKDebug::Log(ServiceName::OrvaAds, "OrvaAds (native): " + line); }));
}

Event<const std::optional<ConversionModel>&>& OrvaAdsWrapper::ConversionModelUpdatedEvent() {
    return Global<State>().conversionModelUpdated;
}

Event<>& OrvaAdsWrapper::OnInitialized() {
    return Global<State>().onInitialized;
}

void OrvaAdsWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::OrvaAds);
    // The client component must exist by now, because following an empty handle throws.
    const OrvaAds& client = *OrvaAds::instance();
    client.InitNativeBridge();
    Configure(client, *AppConfig::settings());
    client.Init();
    subscriptions.push_back(OrvaAds::OnAdEvent().Subscribe([this](const OrvaAdsEvent& event) { OnAdEvent(event); }));
    subscriptions.push_back(OrvaAds::OnConversionModelUpdate().Subscribe([] {
        DebugLog("Conversion model updated");
        auto& updated = ConversionModelUpdatedEvent();
        // The model is fetched from the library and parsed anew each time, so this is skipped when
        // nobody listens. Listeners get nullopt if it cannot be read.
        if (updated.HasListeners()) updated.Raise(OrvaAds::instance()->GetConversionModel());
    }));
    DebugLog("Initialization sucessful");
    OnInitialized().Raise();
    // Set after the event, so its listeners run before the adapter counts as enabled.
    state = STATE_ENABLED;
}

// Returns false for a unit of an unknown type or one that is not empty, without touching it.
bool OrvaAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
    const OrvaAdFormatInfo* info = FormatOf(ad);
    return info && ad.state == AdData::STATE_EMPTY && TrySdk("OrvaAds LoadAd", [&] {
               // Remembered per format, because the library's events name only the format. The
               // next load of that format replaces it.
               lastAdData[info->format] = &ad;
               DebugLog(fmt::format("Load {} ad", info->inLog));
               // Marked before the request goes out, so the unit is already loading when an answer
               // arrives.
               ad.SetStartedLoading();
               OrvaAds::instance()->Load(info->format);
               return true;
           });
}

bool OrvaAdsWrapper::ShowAd(AdData& ad) {
    // Read before anything below can change the unit's state. A loaded ad is preferred: the
    // library's cache is used only if the unit is not loaded but is marked as cached.
    const bool cached = ad.state != AdData::STATE_LOADED && ad.is_ad_cached;
    AdService::ShowAd(ad);
    const OrvaAdFormatInfo* info = FormatOf(ad);
    return info && TrySdk("OrvaAds ShowAd", [&] {
               DebugLog(fmt::format("Show {} ad", info->inLog));
               // A panel returns false even when it was shown, and leaves the adapter's state
               // alone, so false does not mean failure here.
               if (info->format == OrvaAdFormat::Panel) {
                   OrvaAds::instance()->ShowPanel(true);
                   return false;
               }
               // Showing a loaded ad uses it up. For an interstitial only this unit is emptied;
               // for the other formats, the units of the type are, and for videos those of both
               // video types. A cached show leaves the loaded state as it was.
               if (!cached)
                   info->format == OrvaAdFormat::Interstitial ? ad.SetEmpty()
                                                              : ChangeFamily(ad.type, &OrvaAdsWrapper::SetAdEmpty);
               OrvaAds::instance()->Show(info->format, cached);
               // Only now, so that a show that throws leaves the adapter free.
               state = STATE_SHOWING_AD;
               return true;
           });
}

// Does nothing but log if there is no client, so it can be called before one exists.
void OrvaAdsWrapper::HidePanelAd(bool show_animation) {
    DebugLog("Hide panel ad");
    if (OrvaAds::instance()) OrvaAds::instance()->HidePanel(show_animation);
}

void OrvaAdsWrapper::OnAdEvent(const OrvaAdsEvent& event) {
    using enum OrvaAdsEventKind;
    const std::string_view type = OrvaAdFormatInfo::Of(event.format).type;
    const AdData* const unit = lastAdData[event.format];
    DebugLog(fmt::format("Event {} ad {}", OrvaAdFormatInfo::Of(event.format).inLog, InWords(event)));
    switch (event.kind) {
        case Loaded:
            // Either kind of video makes the units of both video types loaded.
            ChangeFamily(type, &OrvaAdsWrapper::SetAdLoaded);
            TrackEvent(EVENT_LOADED, location_showing, type);
            return TrackAdLoad(unit);
        case Opened:
            AdStarted();
            // A static interstitial has no Completed event, so it counts as completed once opened.
            // The other formats start at false and wait for theirs.
            completed = event.format == OrvaAdFormat::Interstitial;
            // Opening also tracks the show, exactly as Show does for a panel.
            [[fallthrough]];
        case Show: return TrackEvent(EVENT_SHOW, location_showing, type, ImpressionAtRate(type, "OrvaAds"));
        case Clicked:
        case Click: return TrackEvent(EVENT_CLICK, location_showing, type);
        // The result is whatever was noted since the ad opened: a video closed before Completed
        // ends as false.
        case Closed: AdCompleted(completed); return TrackEvent(EVENT_FINISHED, location_showing, type);
        case Completed: completed = true; return;
        // Empties the units so that they can be requested again. Unlike Loaded, this touches only
        // the event's own type.
        case NoFill: SetAdEmpty(ALL_KEYS, type); return TrackAdLoad(unit, "nofill");
        case Error:
            // A panel never put the adapter into the showing state, so its error is only tracked.
            if (event.format == OrvaAdFormat::Panel) return TrackAdLoad(unit, "error");
            // An error whose message contains "TIMEOUT_ERROR" is only tracked. Another error also
            // ends the show as not completed.
            if (!Strings::Contains(event.data, "TIMEOUT_ERROR")) AdCompleted(false);
            return TrackAdLoad(unit, event.data);
        case Cached: return ChangeFamily(type, &OrvaAdsWrapper::SetAdCached);
    }
}

// Applies the change to both video types if given either of them, and otherwise to the given type
// alone. An event for an interstitial video therefore also changes the rewarded units.
void OrvaAdsWrapper::ChangeFamily(std::string_view type, void (AdService::*change)(Key, std::string_view)) {
    if (type != AdData::TYPE_VIDEO && type != AdData::TYPE_INTERSTITIAL_VIDEO) return (this->*change)(ALL_KEYS, type);
    (this->*change)(ALL_KEYS, AdData::TYPE_VIDEO);
    (this->*change)(ALL_KEYS, AdData::TYPE_INTERSTITIAL_VIDEO);
}

}  // namespace sdk::inline ads
