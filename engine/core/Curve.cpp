/*
 * Evaluates curves and colour gradients by finding the two keys around a time and blending between
 * them. The constructor settles missing slopes once, so evaluation only reads them. Both searches
 * need the keys in order of time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::inline core {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Keys that share a time count as flat, which avoids a division by 0.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Flat at a peak or a dip, else the harmonic mean of the two sides, which cannot overshoot.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    if (keys.size() < 2) return 0;
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The test also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> givenKeys, CurveWrap wrap) : keys(std::move(givenKeys)), wrap(wrap) {
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].inSlope = keys[i].inSlope.value_or(SmoothSlope(keys, i));
        // Copying the in-slope leaves no kink at the key.
        keys[i].outSlope = keys[i].outSlope.value_or(*keys[i].inSlope);
    }
}

Curve Curve::Linear(std::vector<Key> keys, CurveWrap wrap) {
    Curve curve(std::move(keys), wrap);
    curve.ease = Ease::Linear;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    if (wrap == CurveWrap::Loop) time = start + Repeat(time - start, EndTime() - start);
    if (wrap == CurveWrap::PingPong) time = start + PingPong(time - start, EndTime() - start);

    // Finds the first key strictly later than `time`, so `span` below is above 0 and, of keys that
    // share a time, the last one counts from that time on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Unclamped, since Back and Elastic go past 0 and 1.
    if (ease) return LerpUnclamped(from.value, next->value, Eased(*ease, t));
    const float bend = (1 - t) * from.outSlope.value_or(0) - t * next->inSlope.value_or(0);
    // The second term is 0 at both keys, so it shapes the slopes without moving the values.
    return SmoothStep(from.value, next->value, t) + span * t * (1 - t) * bend;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine::inline core
