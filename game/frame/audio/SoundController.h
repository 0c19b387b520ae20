#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "game/frame/Singleton.h"
#include "game/frame/audio/Sounds.h"

namespace game::inline frame {

class SoundSource;

/// Plays every sound effect, across scenes. Effects that are not spatial share one source and ignore their delay;
/// spatial ones borrow a source at their x. While the Sounds setting is off, effects play at volume 0.
/// Without a controller, or without a clip, nothing plays and the result is empty.
class SoundController final : public Singleton<SoundController> {
public:
    /// As a pitch: anything from 0.95 to 1.05.
    static constexpr float RANDOM_PITCH = -1;
    static constexpr float MIN_SOURCE_DISTANCE = 1;
    static constexpr float MAX_SOURCE_DISTANCE = 20;
    /// The mixer group of all effects.
    static constexpr const char* MIXER_GROUP = "SFXVol";

    /// One of the effect's variants, at a random pitch.
    static Handle<AudioSource> PlaySound(Sounds id, float volume = 1, bool isSpatial = false, float positionX = 0,
                                         float delay = 0);
    /// With `delayIsStartTime` the clip starts at once, `delay` seconds in.
    static Handle<AudioSource> PlaySound(const Asset<AudioClip>& clip, bool isSpatial = false, float positionX = 0,
                                         float volume = 1, float customPitch = 1,
                                         float minDistance = MIN_SOURCE_DISTANCE,
                                         float maxDistance = MAX_SOURCE_DISTANCE, float delay = 0,
                                         bool delayIsStartTime = false);
    /// One of the clips, at a random pitch.
    static Handle<AudioSource> PlaySound(std::span<const Asset<AudioClip>> clips, bool isSpatial = false,
                                         float positionX = 0, float volume = 1);
    static void PlaySoundCustomPitch(Sounds id, float customPitch, bool isSpatial = false, float positionX = 0,
                                     float volume = 1);

    /// A loop has a source of its own at `positionX`, whatever `isSpatial` says, until it is stopped or the scene ends.
    static Handle<AudioSource> PlayLoopSound(Sounds id, bool isSpatial = false, float positionX = 0, float volume = 1,
                                             float customPitch = RANDOM_PITCH);
    static Handle<AudioSource> PlayLoopSound(const Asset<AudioClip>& clip, bool isSpatial = false, float positionX = 0,
                                             float volume = 1, float customPitch = RANDOM_PITCH);

    /// Stops the earliest loop of this effect.
    static void StopLoopSound(Sounds id);
    /// Leaves a source that is not one of the loops alone.
    static void StopLoopSound(Handle<AudioSource> loop);
    /// Stops a one-shot and gives its source back to the pool.
    static void StopSound(Handle<AudioSource> playing);

    /// That volume, or 0 while the Sounds setting is off.
    static float AllowedVolume(float volume);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    struct CustomAudioSource {
        Handle<AudioSource> src;
        /// Empty for the loop of a clip.
        std::optional<Sounds> type;
    };

    /// Empty without a controller or a clip.
    static Asset<AudioClip> PickVariant(Sounds id);
    AudioSource& GetSoundSource(Vec3 position);

    Handle<AudioSource> source;
    Template templateSound;
    std::map<Sounds, std::vector<Asset<AudioClip>>> sounds;

    std::vector<CustomAudioSource> loopingSounds;
    std::vector<Handle<SoundSource>> oneShotSounds;
};

}  // namespace game::inline frame
