#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::inline audio {

/// The sound device. It is told each frame what should be heard, and keeps its voices in line with that. Short clips
/// are decoded once and kept; long ones are streamed. Only one may be open at a time.
class AudioOutput {
public:
    struct Cue {
        /// The same from frame to frame for one playback.
        uint64_t id;
        const AudioClip* clip;
        /// Where to begin, if it is new.
        double time;
        float gain;
        /// From -1 (left) to 1 (right); a stereo clip ignores it.
        float pan;
        float pitch;
        bool loops;
    };

    /// Empty if there is no device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback(int sampleRate);
    ~AudioOutput();

    /// New cues start on the same sample. A voice whose cue has gone is faded out, without a click.
    void Follow(std::span<const Cue> cues, float delta);
    /// Lets a voice play to its end though its cue goes: the device may be a little behind the frame clock.
    void LetRunOut(uint64_t id);
    void SetPaused(bool on);
    /// The loopback device's next frames.
    std::vector<float> Render(int frames);

private:
    struct Device;
    class Voice;

    explicit AudioOutput(std::unique_ptr<Device> device);
    unsigned WholeBuffer(const AudioClip& clip);

    std::unique_ptr<Device> device;
    std::map<std::string, unsigned> buffers;
    std::map<uint64_t, std::unique_ptr<Voice>> voices;
    std::vector<unsigned> starting;
    bool paused = false;
};

}  // namespace engine::inline audio
