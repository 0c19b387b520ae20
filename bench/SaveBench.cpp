#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TempFolder.h"
#include "sdk/core/SavedData.h"
#include "tests/support/SourceTree.h"

namespace sdk {
namespace {

/// What a save costs the game thread, with so many keys in the store and so many of them changed. The budget for 2,000
/// keys is 0.5 ms.
void Save(benchmark::State& state) {
    const TempFolder data;
    App::Begin();
    Content::SetRoot(tests::SourceDir() / "content");
    DataFolder::Open(data.Path());
    SavedData::Init();
    int round = 0;
    const auto change = [&](int64_t keys) {
        const std::string value = fmt::format(R"({{"stage":3,"room":"Main","round":{}}})", ++round);
        for (int64_t key = 0; key < keys; ++key) SavedData::SetJSON(fmt::format("Creature{}_state", key), value);
    };
    change(state.range(0));

    for ([[maybe_unused]] auto _ : state) {
        change(state.range(1));
        const auto start = std::chrono::steady_clock::now();
        SavedData::Save();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SavedData::Drain();
    }
    App::End();
}
BENCHMARK(Save)->Args({2000, 10})->Args({2000, 2000})->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sdk
