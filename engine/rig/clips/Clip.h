#pragma once

#include "engine/rig/clips/Motion.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine::inline rig {

/// Maps the time of a clip to that of something it repeats or plays for a while.
struct TimeWarp {
    float start = 0;
    float end = std::numeric_limits<float>::infinity();
    bool hold = false;  ///< Stays at its end, in place of ceasing to count.
    float speed = 1;
    float offset = 0;  ///< In inner seconds.
    float period = 0;  ///< The inner length.
    bool reverse = false;

    /// The inner time, or nothing outside the window.
    std::optional<float> Map(float time) const;
};

/// How the lines and layers that key one property are combined.
enum class Blend : std::uint8_t {
    Add,      ///< Their distances from the neutral value add up.
    Replace,  ///< The last one that is playing wins.
    Switch,   ///< As Replace, and the value is an index, with nothing between two of them.
};

/// Everything that a clip does to one property.
struct ClipChannel {
    struct Term {
        std::shared_ptr<const Motion> motion;
        std::vector<TimeWarp> warps;  ///< Outermost first.
        float weight = 1;
    };

    int property = 0;
    Blend blend = Blend::Add;
    float neutral = 0;
    bool relative = false;  ///< Only oscillators without a centre of their own: they swing about the resting value.
    std::vector<Term> terms;

    /// Nothing while the channel leaves its property alone.
    std::optional<float> At(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A compiled animation: numbered properties over time. What the numbers mean is up to its `ClipTargets`.
struct Clip {
    std::string name;
    float length = 0;
    std::vector<ClipChannel> channels;
    std::vector<ClipEvent> events;  ///< In order of time.

    /// Writes the properties that the clip keys.
    void Sample(float time, std::span<float> properties) const;
};

/// The stretch of a clip that one step of playback covers.
struct ClipSpan {
    static constexpr double BEFORE_START = -1;

    double from = BEFORE_START;  ///< Exclusive. Times run on across loops.
    double to = 0;
    float length = 0;  ///< Where the clip ends or loops; it may be cut short.
    bool loop = false;

    /// The time within the clip at the end of the span.
    float LocalTime() const;

    /// Calls `onEvent(const ClipEvent&)` and `onEnd()` for every event and every end of the clip passed, in order.
    template <typename OnEvent, typename OnEnd>
    void Walk(const Clip& clip, OnEvent&& onEvent, OnEnd&& onEnd) const {
        const bool repeats = loop && length > 0;
        const auto passes = [&](double time) { return time > from && time <= to; };
        for (long round = repeats && from > 0 ? static_cast<long>(from / length) : 0;; ++round) {
            const double start = static_cast<double>(round) * length;
            for (const ClipEvent& event : clip.events)
                if (event.time <= length && passes(start + event.time)) onEvent(event);
            if (passes(start + length)) onEnd();
            if (!repeats || start + length > to) return;
        }
    }
};

}  // namespace engine::inline rig
