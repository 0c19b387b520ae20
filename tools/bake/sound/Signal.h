#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tools::inline bake::sound {

constexpr int SAMPLE_RATE = 44100;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// One channel of samples at SAMPLE_RATE.
using Signal = std::vector<float>;
/// One signal for mono, left and right for stereo; all of one length.
using Channels = std::vector<Signal>;

size_t ToSamples(double seconds);
float ToGain(float decibels);
/// The frequency of a MIDI key number, which may lie between keys.
float ToHertz(float key);

/// Adds `part` to `mix` from sample `start` on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, size_t start = 0, float gain = 1);

/// Values spread evenly over the length of a sound and joined by straight lines.
struct Contour {
    std::vector<float> points;

    bool IsEmpty() const { return points.empty(); }
    /// The value at `progress` from 0 to 1; 0 when there are no points.
    float At(float progress) const;
};

/// Repeatable white noise, and the dice of a recipe.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u | 1) {}

    /// The next value, from -1 to 1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1;
    }

private:
    uint32_t state;
};

/// A state-variable filter, which stays stable and quiet while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    explicit Filter(float hertz = 1000, float q = 0.707f) { Tune(hertz, q); }
    void Tune(float hertz, float q = 0.707f);

    Output Step(float input) {
        const float band = (slope * (input - lowState) + bandState) * scale;
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, damping * band, input - damping * band - low};
    }

private:
    float slope = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

}  // namespace tools::inline bake::sound
