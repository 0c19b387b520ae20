/*
 * Times whole frames of heavy scenes, from game step to finished drawing. Each benchmark makes a
 * View, which begins a fresh app and ends it on destruction, fills it with objects and mostly
 * leaves the loop to Measure, passing in what changes in each frame. The benchmark of new pictures
 * runs its own loop, because it has to build and destroy a scene outside the timed part.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <random>

#include "bench/Allocations.h"
#include "bench/Props.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/text/Text.h"

namespace {

using namespace engine;
using bench::Blob;

/// A fresh app with a 720p view ten units high.
class View {
public:
    View() {
        App::Begin();
        StartRenderModule();
        bench::NeedWindow();
        Screen::SetSize(1280, 720);
        Object::Create("Camera").AddComponent<Camera>();
    }
    ~View() { App::End(); }

    Vec3 AnyPlace() {
        std::uniform_real_distribution<float> any(-1, 1);
        // At 720p a view ten units high is about 17.8 wide, so x within 8.5 and y within 4.5 of
        // the centre keep an object's middle in view. The depth spreads over -5 to 5.
        return Vec3{any(random), any(random), any(random)} * Vec3(8.5f, 4.5f, 5);
    }

    template <class T>
    T& Add(Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    /// Times whole frames, until drawn; `cpuMs` is the part up to their submission.
    void Measure(benchmark::State& state, const std::function<void()>& change) {
        // Done ahead of the loop, so that its cost is not part of the first timed frame.
        Renderer::Screenshot();
        std::chrono::duration<double, std::milli> submitting{};
        for ([[maybe_unused]] auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            change();
            App::RunFrame(1 / 60.);
            Renderer::Draw();
            // Summed before Finish, whose wait counts in the benchmark's own time but not in
            // `cpuMs`.
            submitting += std::chrono::steady_clock::now() - start;
            Renderer::Finish();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["cpuMs"] = {submitting.count(), benchmark::Counter::kAvgIterations};
        state.counters["drawCalls"] = Renderer::Stats().drawCalls;
        state.counters["textureMb"] = Renderer::Stats().textureMb;
        // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, so
        // benchmarks that ran earlier in the same process can raise it.
        state.counters["peakRssMb"] = usage.ru_maxrss / 1024.;
    }

private:
    // The fixed seed gives every View the same sequence of places, which keeps runs comparable.
    std::mt19937 random{1};
};

/// A backdrop, 40 creatures of 20 parts that share no picture, 500 props and 1,000 sparkles, all interleaved.
void CrowdedRoom(benchmark::State& state) {
    View view;
    // At 72 pixels per unit the picture measures about 17.8 by 10 units and fills the view. Its
    // depth of 10 lies outside the range of the other objects. It bypasses `add`, so it does not
    // turn.
    view.Add<Sprite>({0, 0, 10}).picture = Picture::FromImage(Image(1280, 720, {230, 211, 248, 255}), 72);
    std::vector<Object*> moving;
    const auto add = [&](const Picture& picture, Vec3 position) -> Sprite& {
        Sprite& sprite = view.Add<Sprite>(position);
        sprite.picture = picture;
        moving.push_back(&sprite.Owner());
        return sprite;
    };
    for (int creature = 0; creature < 40; ++creature) {
        const Vec3 place = view.AnyPlace();
        // Blob is called for each part, which makes 800 separate pictures, while the props and
        // sparkles below share one each. Scaling a second random place by 0.1 keeps a part within
        // 0.85 units sideways of its creature.
        for (int part = 0; part < 20; ++part) add(Blob(64, 0.6f), place + view.AnyPlace() * 0.1f);
    }
    const Picture prop = Blob(128, 0.6f), sparkle = Blob(64, 0.25f);
    for (int i = 0; i < 500; ++i) add(prop, view.AnyPlace());
    for (int i = 0; i < 1000; ++i) add(sparkle, view.AnyPlace()).material.shader = Shader::Additive;

    float angle = 0;
    view.Measure(state, [&] {
        // One degree further in each frame, so the rotation of every moving object really changes.
        const Quat turn = FromEuler({0, 0, ++angle});
        for (Object* object : moving) object->SetLocalRotation(turn);
    });
}
BENCHMARK(CrowdedRoom)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The frame that first draws a new scene's 700 pictures, 55 MB of pixels: each is read, and enters an atlas that
/// must grow past its first size.
void ASceneOfNewPictures(benchmark::State& state) {
    View view;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Object& scene = Object::Create("Scene");
        for (int i = 0; i < 700; ++i) {
            // The casts wrap at 256, so picture 256 has the colour of picture 0, yet each is still
            // an image of its own.
            const Pixel color{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7), 200, 255};
            Sprite& sprite = view.Add<Sprite>(view.AnyPlace());
            sprite.picture = Picture::FromImage(Image(140, 140, color), 50);
            // As children of one object, all the sprites can be removed by a single Destroy.
            sprite.Owner().SetParent(&scene);
        }
        state.ResumeTiming();
        App::RunFrame(1 / 60.);
        Renderer::Draw();
        Renderer::Finish();
        state.PauseTiming();
        // Read while the scene is still there, before its pictures go out of use.
        state.counters["textureMb"] = Renderer::Stats().textureMb;
        scene.Destroy();
        // Runs and draws a frame without the scene while the timer is paused, so that clearing up
        // does not count towards the next iteration.
        App::RunFrame(1 / 60.);
        Renderer::Draw();
        // The timer has to be running again when the iteration ends, because the next one begins
        // by pausing it.
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMb"] = usage.ru_maxrss / 1024.;
}
BENCHMARK(ASceneOfNewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

/// 20 fountains that keep 1,000 particles in the air; `allocations` counts those of 100 steady frames.
void Fountains(benchmark::State& state) {
    View view;
    const Picture sparkle = Blob(64, 0.25f);
    for (int i = 0; i < 20; ++i) {
        bench::MakeFountain(view.Add<ParticleSystem>(view.AnyPlace() * 0.6f), sparkle);
    }
    App::RunFrame(1 / 60.);
    view.Measure(state, [] {});

    // Counted after Measure, when the fountains have run for a while, and without drawing. The
    // figure is the total of 100 frames on this thread, not an average.
    const std::size_t before = bench::Allocations();
    for (int frame = 0; frame < 100; ++frame) App::RunFrame(1 / 60.);
    state.counters["allocations"] = static_cast<double>(bench::Allocations() - before);
}
BENCHMARK(Fountains)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// 50 outlined countdowns, all of which change in every frame.
void ChangingTexts(benchmark::State& state) {
    View view;
    std::vector<Text*> texts;
    for (int i = 0; i < 50; ++i) {
        texts.push_back(&view.Add<Text>(view.AnyPlace()));
        texts.back()->style = {.fontSize = 0.5f, .outline = 0.1f};
    }
    int count = 0;
    view.Measure(state, [&] {
        // The count goes up once for each text, so every text moves on by 50 in a frame. It wraps
        // from 9999 to 0000, and the four fixed digits keep the length of the text the same.
        for (Text* text : texts) text->text = fmt::format("Ready in <mspace=0.6em>{:04}", ++count % 10000);
    });
}
BENCHMARK(ChangingTexts)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
