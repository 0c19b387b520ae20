#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

/// Times drawn frames on the game thread from the start of each until its triangles are ready, on the clock (also
/// the benchmark's own time) and in the CPU time that the thread had, which a busy machine does not inflate as it
/// does the clock; and until the frame is submitted, which adds the driver's share of this thread. It counts the
/// engine's allocations up to the moment that the triangles are ready.
class DrawnFrames {
public:
    DrawnFrames();

    /// Runs one frame by `step`, draws it and waits for the driver.
    void Run(benchmark::State& state, const std::function<void()>& step);

    /// Sets `submittedMs`, `allocations` (each a frame), `drawCalls`, `triangles` and `textureMb`.
    void Report(benchmark::State& state) const;

    /// Each frame until ready, in milliseconds.
    std::vector<double> clockMs, cpuMs;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point ready;
    std::chrono::duration<double, std::milli> readyCpu{}, submitting{};
    size_t allocationsWhenReady = 0, allocations = 0;
};

}  // namespace bench
