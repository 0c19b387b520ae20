/*
 * Two SplitMix64 streams live in one global state, so a draw from one leaves the other where it
 * was, and a single seed restarts both.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace engine::inline core {
namespace {

struct State {
    Generator shared{0};
    Generator cosmetic{1};
};

}  // namespace

uint64_t Generator::Bits() {
    // SplitMix64.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Generator::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracts in 64 bits, as the distance can exceed an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Bits() % count));
}

float Generator::Range(float low, float high) {
    constexpr uint64_t STEPS = (1 << 24) - 1;
    const float share = static_cast<float>(Bits() & STEPS) / STEPS;
    return share == 1 ? high : low + (high - low) * share;
}

void Random::Seed(uint64_t seed) {
    Generator seeds(seed);
    // Braces evaluate left to right, so the shared stream gets the first draw on every compiler.
    Global<State>() = {Generator(seeds.Bits()), Generator(seeds.Bits())};
}

Generator& Random::Shared() {
    return Global<State>().shared;
}

Generator& Random::Cosmetic() {
    return Global<State>().cosmetic;
}

}  // namespace engine::inline core
