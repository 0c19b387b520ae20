/*
 * Limits the engine's unscaled frame time to a cap, with a floor just above zero.
 */
#include "sdk/core/utils/TimeUtils.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "sdk/core/AppConfig.h"

namespace sdk::inline core {
namespace {

// The floor is applied last, so even a frame time or a cap of zero gives a positive result.
float FrameTimeUpTo(float cap) {
    return std::max(std::min(Time::UnscaledDelta(), cap), std::numeric_limits<float>::denorm_min());
}

}  // namespace

float TimeUtils::capped_unscaled_delta_time() {
    return FrameTimeUpTo(Time::MAX_DELTA);
}

float TimeUtils::unscaled_delta_time() {
    // Without settings the default cap of 5 applies.
    const AppConfigSettings* settings = AppConfig::settings();
    return FrameTimeUpTo(settings ? settings->unscaled_delta_time_cap : DEFAULT_UNSCALED_DELTA_TIME_CAP);
}

}  // namespace sdk::inline core
