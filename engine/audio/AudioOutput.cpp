#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/audio/OggReader.h"
#include "engine/core/Log.h"

namespace engine::inline audio {
namespace {

constexpr float STREAMED_FROM_SECONDS = 4;
/// A stream holds about two seconds, enough to play through a scene load, and gathers them a little at a time.
constexpr int CHUNK_FRAMES = 4096;
constexpr int CHUNKS_HELD = 22;
constexpr int CHUNKS_PER_FRAME = 4;
constexpr float LOUDEST_GAIN = 4;
/// Long enough for the mixer to have ramped a voice down.
constexpr float FADE_SECONDS = 0.1f;
constexpr std::string_view NO_OUTPUT = "No Output";

void Upload(ALuint buffer, const OggReader& reader, std::span<const int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), reader.SampleRate());
}

}  // namespace

struct AudioOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;

    /// Empty on failure. The limiter keeps many loud sounds at once from clipping.
    static std::unique_ptr<Device> Adopt(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (!handle) return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        auto device = std::make_unique<Device>();
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes.data());
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        alDistanceModel(AL_NONE);
        return device;
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }
};

class AudioOutput::Voice {
public:
    /// With no `wholeBuffer` the clip is streamed.
    Voice(const Cue& cue, ALuint wholeBuffer) {
        const AudioClip& clip = *cue.clip;
        const int64_t start = std::min(static_cast<int64_t>(cue.time * clip.sampleRate), clip.frames - 1);
        if (!wholeBuffer) stream.emplace(clip.file);
        if (stream && start > 0) stream->Seek(start);

        alGenSources(1, &source);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, LOUDEST_GAIN);
        if (stream) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(wholeBuffer));
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(start));
    }

    Voice(const Voice&) = delete;

    ~Voice() {
        alSourceStop(source);
        alDeleteSources(1, &source);
        alDeleteBuffers(static_cast<ALsizei>(chunks.size()), chunks.data());
    }

    ALuint Source() const { return source; }

    /// Returns whether the voice has to be started: it is new, or a stream that ran dry.
    bool Follow(const Cue& cue) {
        cued = true;
        alSourcef(source, AL_GAIN, cue.gain);
        alSourcef(source, AL_PITCH, cue.pitch);
        // Stereo speakers stand 30 degrees to each side.
        const float sideways = cue.pan / 2;
        alSource3f(source, AL_POSITION, sideways, 0, -std::sqrt(1 - sideways * sideways));
        if (!stream) {
            alSourcei(source, AL_LOOPING, cue.loops);
            return Get(AL_SOURCE_STATE) == AL_INITIAL;
        }
        const bool wasPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
        Refill(cue.loops, wasPlaying);
        return !wasPlaying && Get(AL_BUFFERS_QUEUED) > 0;
    }

    void LetRunOut() { runsOut = true; }

    /// Called once a frame after `Follow`; returns whether the voice can go.
    bool Age(float delta) {
        if (std::exchange(cued, false)) return false;
        if (runsOut) return Get(AL_SOURCE_STATE) != AL_PLAYING || Get(AL_LOOPING);
        alSourcef(source, AL_GAIN, 0);
        const bool faded = fadedFor >= FADE_SECONDS;
        fadedFor += delta;
        return faded;
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Refill(bool loops, bool playing) {
        // A stopped source counts even fresh chunks as played, so they are taken back only before any is added.
        for (int played = Get(playing ? AL_BUFFERS_PROCESSED : AL_BUFFERS_QUEUED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());

        for (int i = 0; i < CHUNKS_PER_FRAME && Get(AL_BUFFERS_QUEUED) < CHUNKS_HELD; ++i) {
            const auto samples = stream->Read(CHUNK_FRAMES, loops);
            if (samples.empty()) return;
            if (spare.empty()) {
                alGenBuffers(1, &chunks.emplace_back());
                spare.push_back(chunks.back());
            }
            Upload(spare.back(), *stream, samples);
            alSourceQueueBuffers(source, 1, &spare.back());
            spare.pop_back();
        }
    }

    ALuint source = 0;
    std::optional<OggReader> stream;
    std::vector<ALuint> chunks;
    std::vector<ALuint> spare;
    bool cued = false;
    bool runsOut = false;
    float fadedFor = 0;
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}

AudioOutput::~AudioOutput() {
    voices.clear();
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    ALCdevice* handle = alcOpenDevice(nullptr);
    // The library's stand-in for a missing device keeps time by the wall clock: set forward, it mixes all the time in
    // between at once, and cannot be closed before it is done. Nobody hears it, so it is no device.
    const char* name = handle ? alcGetString(handle, ALC_ALL_DEVICES_SPECIFIER) : nullptr;
    if (name && name == NO_OUTPUT) {
        alcCloseDevice(handle);
        return nullptr;
    }
    auto device = Device::Adopt(handle, {});
    return std::unique_ptr<AudioOutput>(device ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate) {
    auto device = Device::Adopt(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    if (!device) throw std::runtime_error("Cannot open the loopback sound device");
    device->isLoopback = true;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

void AudioOutput::Follow(std::span<const Cue> cues, float delta) {
    starting.clear();
    for (const Cue& cue : cues) {
        const auto [entry, isNew] = voices.try_emplace(cue.id);
        std::unique_ptr<Voice>& voice = entry->second;
        try {
            const bool streams = cue.clip->Duration() >= STREAMED_FROM_SECONDS;
            if (isNew) voice = std::make_unique<Voice>(cue, streams ? 0 : WholeBuffer(*cue.clip));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());  // Its empty entry keeps this from being said again every frame.
        }
        // Past the device's limit of voices there is no source, and the sound is left out.
        if (voice && voice->Source() && voice->Follow(cue)) starting.push_back(voice->Source());
    }
    if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());

    std::erase_if(voices, [&](const auto& entry) {
        const auto& [id, voice] = entry;
        return voice && voice->Source() ? voice->Age(delta) : std::ranges::count(cues, id, &Cue::id) == 0;
    });
}

void AudioOutput::LetRunOut(uint64_t id) {
    if (const auto entry = voices.find(id); entry != voices.end() && entry->second) entry->second->LetRunOut();
}

void AudioOutput::SetPaused(bool on) {
    if (std::exchange(paused, on) == on || device->isLoopback) return;
    (on ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

std::vector<float> AudioOutput::Render(int frames) {
    if (!device->isLoopback) throw std::logic_error("The loopback device is not open");
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (!paused) alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

unsigned AudioOutput::WholeBuffer(const AudioClip& clip) {
    if (const auto known = buffers.find(clip.name); known != buffers.end()) return known->second;
    OggReader reader(clip.file);
    ALuint& buffer = buffers[clip.name];
    alGenBuffers(1, &buffer);
    Upload(buffer, reader, reader.Read(clip.frames));
    return buffer;
}

}  // namespace engine::inline audio
