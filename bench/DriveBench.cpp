#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/TempFolder.h"
#include "tests/support/SourceTree.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SaveFixture.h"

namespace tools {
namespace {

/// How much faster than real time the scripted player runs the main room, with every creature in it and nothing drawn.
/// The tests rely on 20 times or more.
void DriveMainRoom(benchmark::State& state) {
    const TempFolder data;
    WriteSave(ReadSaveFixture(tests::SourceDir() / "tests/play/saves/all-adults.save"), data.Path());
    RunOptions options;
    options.dataDir = data.Path();
    options.clock = ParseClock("2026-03-05T14:00:00");
    Driver driver(std::move(options));
    for (const char* line : {"until scene Intro", "wait 1", "tap @PlayButton", "until scene Room", "wait 3"}) {
        if (const Answer answer = driver.Execute(line); answer.error) {
            state.SkipWithError(answer.error->c_str());
            return;
        }
    }

    constexpr double SECONDS = 10;
    double played = 0;
    double taken = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = driver.Execute(fmt::format("wait {}", SECONDS));
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (answer.error) state.SkipWithError(answer.error->c_str());
        state.SetIterationTime(elapsed);
        played += SECONDS;
        taken += elapsed;
    }
    state.counters["speedUp"] = played / taken;
    driver.Execute("quit");
}
BENCHMARK(DriveMainRoom)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tools
