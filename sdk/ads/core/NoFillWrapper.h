#pragma once

#include "sdk/ads/core/AdService.h"

namespace sdk::inline ads {

/// Stands last at every full-screen location and shows nothing: it only notes, a few times a run, that no network did.
class NoFillWrapper final : public AdService {
public:
    NoFillWrapper();

    bool ShowAd(AdData& ad) override;

private:
    double nextEventAvailableAt = 0;
    int eventsPerSession = 0;
};

}  // namespace sdk::inline ads
