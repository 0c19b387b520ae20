#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"

namespace engine::inline core {

/// A small seeded generator that gives the same numbers on every machine.
class Generator {
public:
    explicit Generator(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    float Value() { return Range(0.f, 1.f); }
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }

    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The app's own stream of random numbers; see `Generator` for the ranges.
class Random {
public:
    static void Seed(uint64_t seed);
    static Generator& Shared();

    /// A stream for looks alone (particles, pitch), so that changing an effect does not change how a seed plays.
    static Generator& Cosmetic();

    static int Range(int low, int high) { return Shared().Range(low, high); }
    static float Range(float low, float high) { return Shared().Range(low, high); }
    /// Between the vector's x and y.
    static float Range(Vec2 bounds) { return Range(bounds.x, bounds.y); }
    static float Value() { return Shared().Value(); }
    static bool Chance(float probability) { return Shared().Chance(probability); }

    template <class List>
    static decltype(auto) Pick(List&& list) {
        return Shared().Pick(std::forward<List>(list));
    }
};

}  // namespace engine::inline core
