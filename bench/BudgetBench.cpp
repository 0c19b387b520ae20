#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

#include "bench/Creatures.h"
#include "bench/DrawnFrames.h"
#include "bench/Props.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigModule.h"

namespace {

using namespace engine;
using bench::Blob;

/// The frame that the engine promises to keep within budget: a room at 720p with 40 creature rigs that walk its
/// sloping floor with physics, each playing three tracks, 500 props of 50 pictures and 1,000 particles, all interleaved
/// by depth.
class BusyRoom {
public:
    BusyRoom() {
        App::Begin();
        StartRenderModule();
        StartRigModule();
        StartPhysicsModule();
        bench::NeedWindow();
        std::ofstream(folder.Path() / "creature.rig.yaml") << bench::CreatureRig();
        Content::SetRoot(folder.Path());
        Screen::SetSize(1280, 720);
        Object& camera = Object::Create("Camera");
        camera.SetPosition({0, 1, -10});
        camera.AddComponent<Camera>().orthographicSize = 8;

        Object& floor = Object::Create("Floor");
        floor.SetAngles({-20, 0, 0});
        floor.SetLayer("Ground");
        BoxCollider& ground = floor.AddComponent<BoxCollider>();
        ground.SetSize({80, 1, 40});
        ground.SetCenter({0, -0.5f, 0});

        const auto data = Asset<RigData>::Load("creature");
        const SkinPtr skin = bench::PlainSkin(*data);
        for (int index = 0; index < 40; ++index) {
            Object& creature = Object::Create("Creature");
            const float z = Any(-5, 3);
            creature.SetPosition({Any(-12, 12), z / 2.7475f, z});
            Rig& rig = creature.AddComponent<Rig>();
            bench::PlayLikeACreature(rig, data, skin, index);
            creature.AddComponent<SphereCollider>().SetCenter({0, 0.64f, 0});
            bench::MakeItWalk(creature);
        }

        constexpr int PROP_KINDS = 50;
        std::vector<Picture> props;
        props.reserve(PROP_KINDS);
        for (int i = 0; i < PROP_KINDS; ++i) props.push_back(Blob(96 + i, 0.8f));
        for (int i = 0; i < 500; ++i) Add<Sprite>(AnyPlace()).picture = props[i % props.size()];

        const Picture sparkle = Blob(64, 0.25f);
        for (int i = 0; i < 20; ++i) {
            bench::MakeFountain(Add<ParticleSystem>(AnyPlace()), sparkle);
        }
        for (int frame = 0; frame < 200; ++frame) App::RunFrame(1 / 60.);
    }
    ~BusyRoom() { App::End(); }

private:
    float Any(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random); }
    Vec3 AnyPlace() { return {Any(-14, 14), Any(-7, 9), Any(-7, 8)}; }

    template <class T>
    static T& Add(Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    TempFolder folder;
    std::mt19937 random{1};
};

/// The mean, the 99th percentile and the worst of `frames`, which it sorts.
void Report(benchmark::State& state, const std::string& name, std::vector<double>& frames) {
    std::ranges::sort(frames);
    state.counters[name + "Ms"] =
        std::accumulate(frames.begin(), frames.end(), 0.) / static_cast<double>(frames.size());
    state.counters[name + "P99Ms"] = frames[frames.size() * 99 / 100];
    state.counters[name + "WorstMs"] = frames.back();
}

/// Times the game thread from the start of a frame until its triangles are ready, on the clock (`clock`, also the
/// benchmark's own time) and in the CPU time that it had (`cpu`), and until it is submitted (`submittedMs`, which adds
/// the driver's share). `allocations` are those of the engine per frame, up to the moment that the triangles are ready.
void BudgetFrame(benchmark::State& state) {
    BusyRoom room;
    bench::DrawnFrames frames;
    Renderer::Screenshot();
    frames.clockMs.reserve(state.max_iterations);
    frames.cpuMs.reserve(state.max_iterations);
    for ([[maybe_unused]] auto _ : state) frames.Run(state, [] { App::RunFrame(1 / 60.); });
    Report(state, "clock", frames.clockMs);
    Report(state, "cpu", frames.cpuMs);
    frames.Report(state);
}
BENCHMARK(BudgetFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
