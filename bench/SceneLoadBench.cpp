#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/core/App.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/RenderModule.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A scene of 2,000 drawn objects, each with a child: about 300 KB of text.
std::string LargeScene() {
    std::string scene = "objects:\n";
    for (int i = 0; i < 2000; ++i) {
        scene += fmt::format(
            "  - name: Thing{0}\n    position: [{1}, {2}, {3}]\n    components: [{{Sprite: {{mode: Fill, size: [0.5, "
            "0.5], color: '#ff86c0', sortingOrder: {4}}}}}]\n    children: [{{name: Shade, position: [0, -0.1, 0.01], "
            "components: [{{Sprite: {{mode: Fill, size: [0.4, 0.1], color: '#00000040'}}}}]}}]\n",
            i, i % 40 - 20, i / 40 % 10, i % 7, i % 3);
    }
    return scene;
}

/// Loads that scene in the background while frames go on at 60 a second, as the loading screen does, and then lets it
/// take over. `loadingMs` is the worst frame while it is read, `activationMs` the frame in which it is built.
void BackgroundSceneLoad(benchmark::State& state) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "scenes.yaml") << "Start: start\nLarge: large\n";
    std::ofstream(folder.Path() / "start.scene.yaml") << "objects: [{name: Loading}]\n";
    std::ofstream(folder.Path() / "large.scene.yaml") << LargeScene();
    App::Begin();
    StartRenderModule();
    Content::SetRoot(folder.Path());
    SceneManager::Load(0);
    App::RunFrame(1 / 60.);

    Milliseconds loading{}, activation{};
    for ([[maybe_unused]] auto _ : state) {
        SceneManager::Load(0);
        App::RunFrame(1 / 60.);
        SceneManager::LoadInBackground(1);
        while (SceneManager::IsLoading()) {
            const auto start = Clock::now();
            App::RunFrame(1 / 60.);
            Milliseconds& worst = SceneManager::IsLoading() ? loading : activation;
            worst = std::max<Milliseconds>(worst, Clock::now() - start);
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
    }
    state.counters["loadingMs"] = loading.count();
    state.counters["activationMs"] = activation.count();
    App::End();
}
BENCHMARK(BackgroundSceneLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
