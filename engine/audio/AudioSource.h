#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/core/Component.h"

namespace engine::inline audio {

/// Plays its clip, and any number of one-shots over it. What it reports runs on the frame clock (unscaled, and still
/// while the app is paused), so it is the same with any device or none. Switching it off stops it.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

    /// Starts `clip` afresh, `offset` seconds in. Does nothing without a clip or while switched off.
    void Play(float offset = 0);
    void PlayDelayed(float delay);
    /// Plays a clip over whatever else sounds. It keeps the pitch that the source has now.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop() { playbacks.clear(); }

    /// True for one-shots too, and while a delayed start waits.
    bool IsPlaying() const { return !playbacks.empty(); }
    /// Seconds into `clip`; 0 when that is not playing.
    float PlayTime() const;

    /// What the next `Play` starts.
    Asset<AudioClip> clip;
    /// May be above 1.
    float volume = 1;
    /// The playing speed.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnActivate = false;
    /// Its `AudioMixer` group.
    std::string group;

    /// A spatial source fades evenly from `minDistance` to nothing at `maxDistance`, and leans to its side.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 20;

private:
    friend class Audio;

    struct Playback {
        Asset<AudioClip> clip;
        double time = 0;
        float delay = 0;
        float volumeScale = 1;
        /// Set for a one-shot.
        std::optional<float> ownPitch;
        uint64_t id = 0;
        bool reported = false;
    };

    void Begin(Playback playback);
    bool Loops(const Playback& playback) const { return loop && !playback.ownPitch; }
    float PitchOf(const Playback& playback) const;
    /// With the mixer and the listener's volume, but without distance.
    float GainOf(const Playback& playback) const;

    std::vector<Playback> playbacks;
};

}  // namespace engine::inline audio
