/*
 * Evaluates a compiled clip at one time. Each term of a channel sends the clip's time through its
 * warps and then into its motion; the channel adds up the results or picks one, and Sample writes
 * it over the pose.
 */
#include "engine/rig/clips/Clip.h"

#include <algorithm>
#include <cmath>

namespace engine::inline rig {
namespace {

std::optional<float> Evaluate(const ClipChannel::Term& term, float time) {
    for (const TimeWarp& warp : term.warps) {
        const std::optional<float> inner = warp.Map(time);
        if (!inner) return std::nullopt;
        time = *inner;
    }
    if (const auto* keys = std::get_if<KeyedMotion>(term.motion.get())) return keys->At(time);
    return std::get<WaveMotion>(*term.motion).At(time);
}

}  // namespace

std::optional<float> TimeWarp::Map(float time) const {
    if (time < start || (time >= end && !hold)) return std::nullopt;
    if (period <= 0) return 0.f;

    // A whole number of rounds is the end of the last one, not the start of the next: a clip ends on its last pose.
    constexpr float SLACK = 1e-4f;
    const float played = (std::min(time, end) - start) * speed;
    const float rounds = (played + offset) / period;
    // With a period of 2, time 4 makes rounds 2 and whole 1, so inner is 2, the last pose, where
    // floor would give 0.
    const float whole = played > 0 ? std::ceil(rounds - SLACK) - 1 : std::floor(rounds);
    // Just after the start the slack makes whole -1, which would show the end of a round that was
    // not played.
    const bool justBegun = offset == 0 && whole < 0;
    const float inner = justBegun ? 0 : std::min(rounds - whole, 1.f) * period;
    return reverse ? period - inner : inner;
}

std::optional<float> ClipChannel::At(float time) const {
    if (blend == Blend::Add) {
        float sum = neutral;
        // Scales of 1.5 and 1.2 about a neutral 1 give 1.7. If no term is playing, the sum is the
        // neutral value, not nothing, so the property is still written.
        for (const Term& term : terms)
            if (const auto value = Evaluate(term, time)) sum += (*value - neutral) * term.weight;
        return sum;
    }
    for (auto term = terms.rbegin(); term != terms.rend(); ++term)
        if (const auto value = Evaluate(*term, time)) return value;
    return std::nullopt;
}

void Clip::Sample(float time, std::span<float> properties) const {
    for (const ClipChannel& channel : channels)
        if (const auto value = channel.At(time)) properties[static_cast<size_t>(channel.property)] = *value;
}

float ClipSpan::LocalTime() const {
    if (loop && length > 0) return static_cast<float>(std::fmod(to, static_cast<double>(length)));
    return static_cast<float>(std::min(to, static_cast<double>(length)));
}

}  // namespace engine::inline rig
