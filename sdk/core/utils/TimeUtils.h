#pragma once

namespace sdk::inline core {

/// The real length of the last frame, never zero and never the length of a long pause.
class TimeUtils {
public:
    static constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5;

    /// At most the engine's maximum frame time. The clock of the SDK's timers.
    static float capped_unscaled_delta_time();
    /// At most the configuration's `unscaled_delta_time_cap`. The clock of the frame-rate tracker.
    static float unscaled_delta_time();
};

}  // namespace sdk::inline core
