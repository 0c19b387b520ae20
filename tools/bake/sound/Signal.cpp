/*
 * Conversions between musical and physical units, and the arithmetic behind mixing, contours and
 * filter tuning.
 */
#include "tools/bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace tools::inline bake::sound {

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

float ToGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float ToHertz(float key) {
    return 440 * std::exp2((key - 69) / 12);
}

void MixInto(Signal& mix, const Signal& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

float Contour::At(float progress) const {
    if (points.size() < 2) return points.empty() ? 0 : points[0];
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    // At progress 1 the place is the last point itself; stopping one short keeps `index + 1` in
    // range and lets the lerp reach the end.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    return std::lerp(points[index], points[index + 1], place - static_cast<float>(index));
}

void Filter::Tune(float hertz, float q) {
    // The upper limit stays below half the sample rate, where the tangent would run off to
    // infinity.
    slope = std::tan(TURN / 2 * std::clamp(hertz, 10.f, 18000.f) / SAMPLE_RATE);
    damping = 1 / q;
    scale = 1 / (1 + slope * (slope + damping));
}

}  // namespace tools::inline bake::sound
