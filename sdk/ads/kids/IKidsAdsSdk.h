#pragma once

#include <functional>

#include "sdk/ads/core/NetworkFormat.h"

namespace sdk::inline ads {

BOOST_DEFINE_ENUM_CLASS(KidsAdEvent, Loaded, FailedToLoad, FailedToShow, Impression, Shown, RewardReceived, Closed)

/// What we need of the second kid-safe network's SDK, which holds one ad of each format at a time. It reports on the
/// main thread, and never inside one of these calls.
class IKidsAdsSdk {
public:
    using Listener = std::function<void(NetworkFormat format, KidsAdEvent event)>;

    virtual ~IKidsAdsSdk() = default;

    virtual void Init(std::string_view developerId, std::string_view token, Listener listener) = 0;
    /// Loads without showing.
    virtual void Load(NetworkFormat format) = 0;
    virtual bool IsLoaded(NetworkFormat format) const = 0;
    virtual void Show(NetworkFormat format) = 0;
};

}  // namespace sdk::inline ads
