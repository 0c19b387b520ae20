/*
 * Evaluates a channel's motion at a given time, from keys or from an oscillator. The constructor
 * of KeyedMotion works out the slopes once, and At then blends between the two keys around the
 * time. WaveMotion turns time into a position in cycles, takes the swing of its shape there and
 * scales it by the amount and by the fade, which is itself a KeyedMotion.
 */
#include "engine/rig/clips/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::inline rig {
namespace {

using Key = KeyedMotion::Key;

float Secant(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the two sides, flat at a turning point: a spline with these slopes never overshoots.
float SlopeBetween(float before, float after) {
    // A positive product means that both slopes have the same sign, so the sum cannot be zero.
    // Slopes of 1 and 3 give 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Hashes a lattice point to a repeatable value from -1 to just below 1. The unsigned products are
// meant to wrap.
float LatticeValue(int index, int seed) {
    auto bits = static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(seed + 1) * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 23) - 1;
}

/// Smooth noise in -1..1 with two turns a cycle, which repeats after `cycles`.
float LoopingNoise(float position, float cycles, int seed) {
    const int points = std::max(2, static_cast<int>(std::lround(cycles * 2)));
    const float turns = position / cycles;
    const float place = (turns - std::floor(turns)) * static_cast<float>(points);
    const int index = static_cast<int>(place);
    const float t = place - static_cast<float>(index);
    // The remainders join the last point to the first, which closes the loop. They also catch an
    // index equal to `points`, which rounding can produce.
    return std::lerp(LatticeValue(index % points, seed), LatticeValue((index + 1) % points, seed), t * t * (3 - 2 * t));
}

}  // namespace

KeyedMotion::KeyedMotion(std::vector<Key> sorted) : keys(std::move(sorted)) {
    // One or two keys keep slopes of zero, so a smooth join starts and ends at rest.
    if (keys.size() < 3) return;
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].slope = SlopeBetween(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));
    // Equal end values suggest a loop, so both ends share one slope and a repeat passes the seam
    // without a kink.
    if (keys.front().value == keys.back().value) {
        const float seam = SlopeBetween(Secant(keys[keys.size() - 2], keys.back()), Secant(keys[0], keys[1]));
        keys.front().slope = keys.back().slope = seam;
    }
}

// Needs at least one key. The two early returns guarantee that a later key exists, which ends the
// search below. At exactly a key's time that key already counts as reached, so a step shows its
// new value there.
float KeyedMotion::At(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    const Key* to = &keys[1];
    while (to->time <= time) ++to;
    const Key& from = to[-1];
    if (to->join == Join::Step) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    if (to->join == Join::Eased) return from.value + rise * Eased(to->ease, t);
    // A cubic Hermite curve: smoothstep, bent by the slopes at both ends. `span` turns slopes per
    // second into slopes per segment.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

float WaveMotion::At(float time) const {
    const float position = time * frequency + phase;
    float swing = 0;
    switch (shape) {
        case Shape::Sine: swing = std::sin(2 * PI * position); break;
        case Shape::Bounce: swing = std::abs(std::sin(PI * position)); break;
        case Shape::Pulse: swing = 0.5f - 0.5f * std::cos(2 * PI * position); break;
        case Shape::Saw: swing = position - std::floor(position); break;
        case Shape::Noise: swing = LoopingNoise(position, cycles, seed); break;
    }
    // The fade follows clip time, not the wave's position, so phase and lag do not shift it.
    return around + amount * swing * (fade.IsEmpty() ? 1 : fade.At(time));
}

}  // namespace engine::inline rig
