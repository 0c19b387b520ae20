/*
 * Measures a frame at two moments: when the overlay callback runs during the draw, and when
 * Renderer::Draw returns. Run notes the clock, CPU time and allocation count at the start, and the
 * callback notes them again in members that Run then subtracts from. Report turns the sums into
 * averages per iteration and adds the renderer's own figures.
 */
#include "bench/DrawnFrames.h"

#include <ctime>

#include "bench/Allocations.h"
#include "engine/render/Renderer.h"

namespace bench {

using namespace engine;

namespace {

std::chrono::duration<double, std::milli> ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

DrawnFrames::DrawnFrames() {
    // The callback keeps `this`, so the object must stay in place while frames are drawn. It has
    // to run on the thread that calls Run, since both the CPU time and the allocation count belong
    // to one thread.
    Renderer::AddOverlay([this](DrawList&) {
        ready = Clock::now();
        readyCpu = ThreadCpuTime();
        allocationsWhenReady = Allocations();
    });
}

void DrawnFrames::Run(benchmark::State& state, const std::function<void()>& step) {
    const auto start = Clock::now();
    const auto startCpu = ThreadCpuTime();
    const size_t allocationsAtStart = Allocations();
    step();
    Renderer::Draw();
    // Taken before Finish, so the wait for the driver is left out.
    submitting += Clock::now() - start;
    clockMs.push_back(std::chrono::duration<double, std::milli>(ready - start).count());
    cpuMs.push_back((readyCpu - startCpu).count());
    allocations += allocationsWhenReady - allocationsAtStart;
    state.SetIterationTime(std::chrono::duration<double>(ready - start).count());
    Renderer::Finish();
}

void DrawnFrames::Report(benchmark::State& state) const {
    state.counters["submittedMs"] = {submitting.count(), benchmark::Counter::kAvgIterations};
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    state.counters["triangles"] = Renderer::Stats().triangles;
    state.counters["textureMb"] = Renderer::Stats().textureMb;
}

}  // namespace bench
