#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Allocations.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"

namespace {

using namespace engine;

/// The game thread's share of a frame of room music: five streams. The mixing, which a device does on a thread of its
/// own, is not timed.
void StreamRoomMusic(benchmark::State& state) {
    App::Begin();
    StartAudioModule();
    Audio::OpenLoopback();
    for (const char* clip : {"audio/music/home#garden", "audio/music/home#room", "audio/music/home#beach",
                             "audio/ambience#garden", "audio/ambience#beach"}) {
        AudioSource& source = Object::Create("Music").AddComponent<AudioSource>();
        source.clip = Asset<AudioClip>::Load(clip);
        source.loop = true;
        source.Play();
    }
    size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        App::RunFrame(1.0 / 60);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        allocations += bench::Allocations() - before;
        Audio::RenderLoopback(Audio::LOOPBACK_RATE / 60);
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    App::End();
}
BENCHMARK(StreamRoomMusic)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
