#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/Allocations.h"
#include "bench/Creatures.h"
#include "bench/DrawnFrames.h"
#include "bench/Props.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigModule.h"

namespace {

using namespace engine;

constexpr int CREATURES = 40;

/// Forty creatures that walk across a 720p view, each playing three tracks.
class Herd {
public:
    Herd() {
        App::Begin();
        StartRenderModule();
        StartRigModule();
        std::ofstream(folder.Path() / "creature.rig.yaml") << bench::CreatureRig();
        Content::SetRoot(folder.Path());
        Screen::SetSize(1280, 720);
        Object::Create("Camera").AddComponent<Camera>();

        const auto data = Asset<RigData>::Load("creature");
        const SkinPtr skin = bench::PlainSkin(*data);
        for (int index = 0; index < CREATURES; ++index) {
            Rig& rig = *rigs.emplace_back(&Object::Create("Creature").AddComponent<Rig>());
            rig.Owner().SetPosition({index % 10 * 1.5f - 7, index / 10 * 2 - 4, 1});
            bench::PlayLikeACreature(rig, data, skin, index);
        }
    }
    ~Herd() { App::End(); }

    /// Each creature is caught for good in a blend between two clips.
    void KeepMixing() {
        RunFrame();
        for (Rig* rig : rigs) rig->GetTracks().Play(0, "dance", true).SetMixDuration(1e6f);
    }

    void RunFrame() {
        sway += 0.05f;
        for (Rig* rig : rigs) rig->Owner().Translate({0.02f * std::cos(sway), 0, 0});
        App::RunFrame(1 / 60.);
    }

private:
    TempFolder folder;
    std::vector<Rig*> rigs;
    float sway = 0;
};

/// Clips, bones, springs and bounds: all that a frame costs before drawing.
void RigsAnimated(benchmark::State& state) {
    Herd herd;
    if (state.range(0)) herd.KeepMixing();
    for (int frame = 0; frame < 200; ++frame) herd.RunFrame();
    const size_t before = bench::Allocations();
    for ([[maybe_unused]] auto _ : state) herd.RunFrame();
    state.counters["allocations"] = {static_cast<double>(bench::Allocations() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(RigsAnimated)->ArgName("mixing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The same, and drawn. The time runs until the frame's triangles are ready; `submittedMs` adds the driver's share of
/// this thread, which is large where it draws in software.
void RigsDrawn(benchmark::State& state) {
    Herd herd;
    bench::NeedWindow();
    bench::DrawnFrames frames;
    herd.RunFrame();
    Renderer::Screenshot();
    for ([[maybe_unused]] auto _ : state) frames.Run(state, [&] { herd.RunFrame(); });
    frames.Report(state);
}
BENCHMARK(RigsDrawn)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
