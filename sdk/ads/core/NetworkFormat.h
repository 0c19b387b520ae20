#pragma once

#include <optional>

#include "sdk/ads/core/AdData.h"

namespace sdk::inline ads {

/// The formats that outside networks serve.
enum class NetworkFormat { Interstitial, Rewarded, Banner };

constexpr std::string_view TypeOf(NetworkFormat format) {
    constexpr std::array TYPES = {AdData::TYPE_INTERSTITIAL, AdData::TYPE_VIDEO, AdData::TYPE_BANNER};
    return TYPES.at(static_cast<size_t>(format));
}

/// Nothing for a type that is neither an interstitial nor a rewarded video.
constexpr std::optional<NetworkFormat> FullScreenFormatOf(std::string_view type) {
    if (type == AdData::TYPE_INTERSTITIAL) return NetworkFormat::Interstitial;
    return type == AdData::TYPE_VIDEO ? std::optional(NetworkFormat::Rewarded) : std::nullopt;
}

/// Runs a call into a network's SDK; a failure is logged and answers false.
template <class Call>
bool TrySdk(std::string_view what, Call&& call) {
    try {
        return call();
    } catch (const std::exception& error) {
        Log::Info("{} exception: {}", what, error.what());
        return false;
    }
}

}  // namespace sdk::inline ads
