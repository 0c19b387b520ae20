#pragma once

#include <functional>

#include "sdk/ads/core/NetworkFormat.h"

namespace sdk::inline ads {

BOOST_DEFINE_ENUM_CLASS(KidSafeAdEvent, Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown, FailedToShow, Clicked, Ended,
                        Closed)

/// What we need of the first kid-safe network's SDK, which keeps an ad for each of its numbered placements. It reports
/// on the main thread, and never inside one of these calls.
class IKidSafeAdsSdk {
public:
    using Callback = std::function<void(int placement_id, KidSafeAdEvent event)>;

    virtual ~IKidSafeAdsSdk() = default;

    virtual void Init(bool logging) = 0;
    /// Selects the production service, with test mode off.
    virtual void SetUp(NetworkFormat format, Callback callback) = 0;
    /// Whether a rewarded video can be closed early, after a warning.
    virtual void SetCloseButton(bool enabled) = 0;

    virtual void Load(NetworkFormat format, int placement_id) = 0;
    virtual bool HasAdAvailable(NetworkFormat format, int placement_id) const = 0;
    virtual void Play(NetworkFormat format, int placement_id) = 0;
};

}  // namespace sdk::inline ads
