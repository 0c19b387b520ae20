/*
 * Holds the fixed table that links each ad format to its native names, its ad type and its events.
 * Both the registration with the library and the handling of its messages read this table.
 */
#include "sdk/ads/orvaads/OrvaAdsEvent.h"

namespace sdk::inline ads {

namespace {

using enum OrvaAdsEventKind;

// The order is that of the arguments in the registration call, so reordering would attach
// receivers to the wrong events.
constexpr std::array STATIC_EVENTS = {Loaded, Opened, Clicked, Closed, NoFill, Error, Cached};
constexpr std::array VIDEO_EVENTS = {Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached};
constexpr std::array PANEL_EVENTS = {Loaded, Show, Click, NoFill, Error};

// Rows must follow the order of OrvaAdFormat, because Of uses the enum's value as the index:
// Playable is 3 and finds the fourth row.
constexpr std::array<OrvaAdFormatInfo, 5> FORMATS = {{
    {OrvaAdFormat::Interstitial, "Interstitial", AdData::TYPE_INTERSTITIAL, "interstitial", "setStaticEvents",
     STATIC_EVENTS},
    {OrvaAdFormat::InterstitialVideo, "InterstitialVideo", AdData::TYPE_INTERSTITIAL_VIDEO, "interstitial video",
     "setVideoInterstitialEvents", VIDEO_EVENTS},
    {OrvaAdFormat::RewardedVideo, "RewardedVideo", AdData::TYPE_VIDEO, "video", "setVideoEvents", VIDEO_EVENTS},
    {OrvaAdFormat::Playable, "Playable", AdData::TYPE_PLAYABLE, "playable", "setPlayableEvents", VIDEO_EVENTS},
    {OrvaAdFormat::Panel, "Panel", AdData::TYPE_PANEL, "panel", "setPanelEvents", PANEL_EVENTS},
}};

}  // namespace

const OrvaAdFormatInfo& OrvaAdFormatInfo::Of(OrvaAdFormat format) {
    return FORMATS.at(static_cast<size_t>(format));
}

std::span<const OrvaAdFormatInfo> OrvaAdFormatInfo::All() {
    return FORMATS;
}

}  // namespace sdk::inline ads
