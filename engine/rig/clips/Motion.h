#pragma once

#include "engine/core/Ease.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine::inline rig {

/// One number over time, given by keys. It holds its value before the first key and after the last.
class KeyedMotion {
public:
    /// How a key is reached from the one before.
    enum class Join : std::uint8_t { Smooth, Eased, Step };

    struct Key {
        float time = 0;
        float value = 0;
        Join join = Join::Smooth;
        Ease ease = Ease::Linear;
        float slope = 0;  ///< Worked out by the constructor.
    };

    KeyedMotion() = default;
    /// `keys` must be in order of time.
    explicit KeyedMotion(std::vector<Key> keys);

    bool IsEmpty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }
    float EndTime() const { return keys.back().time; }
    float At(float time) const;

private:
    std::vector<Key> keys;
};

/// An oscillator.
struct WaveMotion {
    enum class Shape : std::uint8_t { Sine, Bounce, Pulse, Saw, Noise };

    Shape shape = Shape::Sine;
    float amount = 0;
    float around = 0;
    float frequency = 1;  ///< Cycles a second.
    float phase = 0;      ///< In cycles.
    float cycles = 1;     ///< In the whole clip; noise repeats after so many.
    int seed = 0;
    KeyedMotion fade;  ///< Multiplies the amount, unless empty.

    float At(float time) const;
};

using Motion = std::variant<KeyedMotion, WaveMotion>;

}  // namespace engine::inline rig
