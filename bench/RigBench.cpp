#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "bench/Allocations.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigModule.h"
#include "tests/support/Golden.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

constexpr int CREATURES = 40;

/// As much rig as a creature has: 35 bones, with four reaching legs and ten springs, and 60 slots, all filled, of
/// which six bend.
std::string CreatureRig() {
    std::string bones = "  body: [0, -150]\n  head: {parent: body, at: [70, -230]}\n", slots;
    for (int leg = 0; leg < 4; ++leg) {
        bones += fmt::format(
            "  leg{0}_: {{parent: body, at: [{1}, -130], chain: [[{1}, -75], [{1}, -25], [{1}, 0]], reach: hoof{0}}}\n",
            leg, leg * 50 - 100);
        slots += fmt::format("  leg{0}: leg{0}_\n", leg);
    }
    for (const char* hair : {"tail", "mane"}) {
        bones += fmt::format(
            "  {}: {{parent: body, at: [-100, -200], chain: [[-150, -220], [-190, -170], [-200, -100]], spring: "
            "true}}\n",
            hair);
        slots += fmt::format("  {}:\n", hair);
    }
    for (int part = 0; part < 10; ++part) {
        bones += fmt::format("  face{}: {{parent: head, at: [{}, -300], chain: [[0, -400]], spring: {}}}\n", part,
                             part * 10, part < 4);
    }
    for (int slot = 0; slot < 54; ++slot) slots += fmt::format("  part{}: face{}\n", slot, slot % 10);
    return fmt::format(R"(scale: 0.4
bones:
{}slots:
{}clips:
  walk:
    length: 1
    hoof*.x: {{0: 30, 60%: -30 Linear, 100%: 30, lag: 0.25}}
    hoof*.y: {{60%: 0, 80%: -25, 100%: 0, lag: 0.25}}
    body,head.move: {{wave: [3, 6], cycles: 2}}
    body,head,tail*,mane*.rotate: {{wave: 6, lag: 0.1}}
    body.squash: [1, 0.95, 1.05, 1]
  dance: {{use: {{clip: walk, speed: 1.5, amount: 2}}}}
  face: {{length: 3, face*.scale: [1, 1.1, 1], part1.show: [part1, none]}}
  dye: {{part2*.color: "#ff86c0"}}
)",
                       bones, slots);
}

/// Forty creatures that walk across a 720p view, each playing three tracks.
class Herd {
public:
    Herd() {
        App::Begin();
        StartRenderModule();
        StartRigModule();
        std::ofstream(folder.Path() / "creature.rig.yaml") << CreatureRig();
        Content::SetRoot(folder.Path());
        Screen::SetSize(1280, 720);
        Object::Create("Camera").AddComponent<Camera>();

        const auto data = Asset<RigData>::Load("creature");
        const SkinPtr skin = PlainSkin(*data);
        for (int index = 0; index < CREATURES; ++index) {
            Rig& rig = *rigs.emplace_back(&Object::Create("Creature").AddComponent<Rig>());
            rig.Owner().SetPosition({index % 10 * 1.5f - 7, index / 10 * 2 - 4, 1});
            rig.SetData(data);
            rig.GetSkeleton().SetSkin(skin);
            rig.GetTracks().Play(0, index % 2 ? "walk" : "dance", true).SetTime(index * 0.1f);
            rig.GetTracks().Play(1, "face", true);
            rig.GetTracks().Play(4, "dye", false);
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
    static SkinPtr PlainSkin(const RigData& data) {
        const Picture picture = Picture::FromImage(Image(64, 128, {255, 134, 192, 200}));
        const auto skin = std::make_shared<Skin>("plain");
        for (int slot = 0; slot < std::ssize(data.slots); ++slot) {
            const Bone& bone = data.bones[data.slots[slot].bone];
            const Vec2 middle = (bone.pivot + (&bone)[bone.chainLength - 1].tip) / 2.f;
            const Vec2 scale = bone.spring && bone.chainLength > 1 ? Vec2(300, -150) : Vec2(100, -110);
            skin->Set(slot, data.slots[slot].name,
                      Attachment{.placement = Affine::At(middle, 0, scale)}.Remapped(picture));
        }
        return skin;
    }

    tests::TempFolder folder;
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
    using Clock = std::chrono::steady_clock;
    Herd herd;
    tests::NeedWindow();
    Clock::time_point ready;
    size_t allocationsWhenReady = 0, allocations = 0;
    Renderer::AddOverlay([&](DrawList&) {
        ready = Clock::now();
        allocationsWhenReady = bench::Allocations();
    });
    herd.RunFrame();
    Renderer::Screenshot();

    std::chrono::duration<double, std::milli> submitting{};
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        const size_t allocationsAtStart = bench::Allocations();
        herd.RunFrame();
        Renderer::Draw();
        submitting += Clock::now() - start;
        allocations += allocationsWhenReady - allocationsAtStart;
        state.SetIterationTime(std::chrono::duration<double>(ready - start).count());
        Renderer::Finish();
    }
    state.counters["submittedMs"] = {submitting.count(), benchmark::Counter::kAvgIterations};
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    state.counters["triangles"] = Renderer::Stats().triangles;
}
BENCHMARK(RigsDrawn)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
