#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game::inline frame {

/// The looping sources of one stretch of a room.
struct MusicAndVolume {
    void Describe(Fields& fields);

    std::vector<Handle<AudioSource>> sources;
    float Volume = 1;
    float AmbienceVolume = 0.4f;
};

/// A source of room music, and the objects that turn it down. An object that has been destroyed no longer counts.
class AffectedAudioSource {
public:
    AffectedAudioSource(AudioSource& source, float ceiling) : audioSource(source), targetVolume(ceiling) {}

    Handle<AudioSource> Source() const { return audioSource; }
    bool DoesSceneObjectAffect(const Object& object) const;
    /// Does nothing if the object already affects the source.
    void AddSceneObject(Object& object, float volumeChange);
    void RemoveSceneObject(const Object& object);

private:
    struct SceneObjectVolumeEffect {
        Handle<Object> object;
        float volumeChange;
    };

    void ApplyVolume();

    Handle<AudioSource> audioSource;
    float targetVolume;
    std::vector<SceneObjectVolumeEffect> affectingSceneObjects;
};

/// A room's music: arrangements of one tune that loop in step, spread along the room over its ambience.
class MainGameMusic final : public Component {
public:
    /// Whether the name of the source's object has "Ambience" in it.
    static bool IsAmbience(const AudioSource& source);

    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Each of these ends a fade that is under way. The first two start the loops afresh.
    void Play();
    void FadeIn();
    void FadeOut();

    /// Changes the sources within `minDist` of `positionX` until the object resets them. Changes of several objects add
    /// up, but never lift a source above its group's volume.
    void ChangeMusicVolume(Object& object, float volumeDiff, float positionX, float minDist);
    void ResetMusicVolume(const Object& object);

    void DecreaseBeachMusicVolume();
    void ResetBeachMusicVolume();

private:
    /// A source with the volume that its group gives it.
    struct Layer {
        Handle<AudioSource> source;
        float volume;
    };

    std::vector<Layer> Layers() const;
    void SetMainMusicBasedOnTheme();
    /// Moves every volume by `direction` a second, for one second; a fade down then stops the loops.
    Task Fade(float direction);

    MusicAndVolume gardenMusic;
    MusicAndVolume roomMusic;
    MusicAndVolume beachMusic;
    Asset<AudioClip> roomAudio;
    Asset<AudioClip> pathToRoomAudio;
    Asset<AudioClip> pathToGardenMusic;
    Asset<AudioClip> pathToBeachMusic;
    Asset<AudioClip> pathToChristmasAudio;

    std::vector<AffectedAudioSource> affectedSources;
};

}  // namespace game::inline frame
