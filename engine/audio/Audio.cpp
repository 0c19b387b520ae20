/*
 * Keeps one shared list of the sources that have playbacks, moves these along by the frame clock,
 * and tells the output each frame what should sound. A source joins through `Enlist` and is
 * dropped by `AdvanceSources` once nothing of it plays. `FeedOutput` rebuilds the cues from
 * scratch, so a playback that is gone simply has no cue any more.
 */
#include "engine/audio/Audio.h"

#include <deque>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::inline audio {
namespace {

// The oldest names go first, so the list stays bounded however rarely `TakeStarted` is called.
constexpr size_t MOST_REMEMBERED = 1000;
/// Even at the edge of hearing a sound reaches both ears.
constexpr float WIDEST_PAN = 0.8f;

struct State {
    std::vector<Handle<AudioSource>> playing;
    uint64_t lastId = 0;
    std::deque<std::string> started;
    std::unique_ptr<AudioOutput> output;
    std::vector<AudioOutput::Cue> cues;
};

struct Placement {
    float gain = 1;
    float pan = 0;
};

// With distances 1 and 20, a source 10.5 to the right gets a gain of 1 - 9.5 / 19 = 0.5 and a pan
// of 10.5 / 20 * 0.8 = 0.42.
Placement Place(const AudioSource& source, Vec3 ear) {
    if (!source.spatial) return {};
    const Vec3 offset = source.Owner().Position() - ear;
    const float reach = std::max(source.maxDistance, source.minDistance + 0.001f);
    return {1 - InverseLerp(source.minDistance, reach, glm::length(offset)),
            Clamp(offset.x / reach, -1.f, 1.f) * WIDEST_PAN};
}

}  // namespace

bool Audio::OpenDevice() {
    auto& output = Global<State>().output;
    // The old output goes first: its destructor clears the current context, which would otherwise
    // be the new one's.
    output.reset();
    output = AudioOutput::OpenDevice();
    if (!output) Log::Info("No sound device: playing in silence");
    return output != nullptr;
}

void Audio::OpenLoopback() {
    auto& output = Global<State>().output;
    output.reset();
    output = AudioOutput::OpenLoopback(LOOPBACK_RATE);
}

std::vector<float> Audio::RenderLoopback(int frames) {
    const auto& output = Global<State>().output;
    if (!output) throw std::logic_error("The loopback device is not open");
    return output->Render(frames);
}

std::vector<std::string> Audio::TakeStarted() {
    NoteStarted();
    const auto started = std::exchange(Global<State>().started, {});
    return {started.begin(), started.end()};
}

std::vector<std::string> Audio::Looping() {
    std::vector<std::string> names;
    for (const AudioSource* source : Global<State>().playing) {
        if (!source) continue;
        for (const auto& playback : source->playbacks) {
            if (source->Loops(playback) && source->GainOf(playback) > 0) names.push_back(playback.clip->name);
        }
    }
    return names;
}

void Audio::AdvanceSources() {
    if (App::IsPaused()) return;
    State& state = Global<State>();
    // The loop below uses the handles unchecked, so empty ones have to go before it.
    std::erase_if(state.playing, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
    for (AudioSource* source : state.playing) {
        for (auto& playback : source->playbacks) {
            // What is left of a frame after the delay is played: with 0.01 s to wait, a frame of
            // 0.016 s and pitch 2, `time` moves by 0.012.
            const float waited = std::min(playback.delay, Time::CappedDelta());
            playback.delay -= waited;
            playback.time += (Time::CappedDelta() - waited) * source->PitchOf(playback);
            if (source->Loops(playback)) playback.time = std::fmod(playback.time, playback.clip->Duration());
        }
        std::erase_if(source->playbacks, [&](const auto& playback) {
            const bool over = playback.time >= playback.clip->Duration();
            // This id gets no more cues, and without this call the output would fade the voice out
            // before its last samples.
            if (over && state.output) state.output->LetRunOut(playback.id);
            return over;
        });
    }
}

void Audio::FeedOutput() {
    NoteStarted();
    const Vec3 ear = AudioListener::Position();
    State& state = Global<State>();
    if (!state.output) return;

    state.cues.clear();
    for (const AudioSource* source : state.playing) {
        if (!source) continue;
        const Placement placement = Place(*source, ear);
        for (const auto& playback : source->playbacks) {
            if (playback.delay > 0) continue;
            state.cues.push_back({playback.id, &*playback.clip, playback.time,
                                  source->GainOf(playback) * placement.gain, placement.pan, source->PitchOf(playback),
                                  source->Loops(playback)});
        }
    }
    // Playbacks keep their cues during a pause, as a voice without one would be faded out.
    state.output->SetPaused(App::IsPaused());
    state.output->Follow(state.cues, Time::CappedDelta());
}

uint64_t Audio::Enlist(AudioSource& source) {
    State& state = Global<State>();
    // Listed twice, a source would have its playbacks advanced twice a frame.
    if (std::ranges::count(state.playing, &source, &Handle<AudioSource>::Get) == 0) state.playing.emplace_back(source);
    return ++state.lastId;
}

void Audio::NoteStarted() {
    State& state = Global<State>();
    for (AudioSource* source : state.playing) {
        if (!source) continue;
        for (auto& playback : source->playbacks) {
            // A silent playback stays unreported, and is noted later if it is turned up while it
            // still plays.
            if (playback.reported || playback.delay > 0 || source->GainOf(playback) <= 0) continue;
            playback.reported = true;
            state.started.push_back(playback.clip->name);
            if (state.started.size() > MOST_REMEMBERED) state.started.pop_front();
        }
    }
}

}  // namespace engine::inline audio
