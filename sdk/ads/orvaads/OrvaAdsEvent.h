#pragma once

#include <array>
#include <span>
#include <string>

#include "sdk/ads/core/AdData.h"

namespace sdk::inline ads {

enum class OrvaAdFormat { Interstitial, InterstitialVideo, RewardedVideo, Playable, Panel };

/// Only the panel says Show and Click; the other formats say Opened and Clicked.
BOOST_DEFINE_ENUM_CLASS(OrvaAdsEventKind, Loaded, Opened, Show, Clicked, Click, Closed, Completed, NoFill, Error,
                        Cached)

/// What the native library reports about an ad of some format.
struct OrvaAdsEvent {
    using Kind = OrvaAdsEventKind;

    OrvaAdFormat format;
    Kind kind;
    /// The message; for an error, its description.
    std::string data;
};

/// The names by which the native library and the ad layer know one format.
struct OrvaAdFormatInfo {
    static const OrvaAdFormatInfo& Of(OrvaAdFormat format);
    static std::span<const OrvaAdFormatInfo> All();

    /// The method that the library calls to report this, such as "OnPanelLoadedCallback".
    std::string Receiver(OrvaAdsEvent::Kind kind) const { return fmt::format("On{}{}Callback", name, EnumName(kind)); }

    OrvaAdFormat format;
    /// The stem of its methods and receivers.
    std::string_view name;
    std::string_view type;
    std::string_view inLog;
    /// The method that is told the receivers, and the order that it wants them in.
    std::string_view setEvents;
    std::span<const OrvaAdsEvent::Kind> events;
};

}  // namespace sdk::inline ads
