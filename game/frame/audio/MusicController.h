#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/frame/Singleton.h"
#include "game/frame/audio/Track.h"

namespace game::inline frame {

class MainGameMusic;

/// Plays the music, across scenes: one clip at a time for the title and the games, and each room's own player.
/// Without a controller the static calls do nothing.
class MusicController final : public Singleton<MusicController> {
public:
    static constexpr float MAX_MUSIC_VOLUME = 0.6f;
    /// The mixer group of all music.
    static constexpr const char* MIXER_GROUP = "MusicVol";

    /// A game's track replaces the clip at once. A room's music starts when the clip has faded, or for the arcade room
    /// at once if `instantSound`. `None` fades everything out.
    static void PlaySoundtrack(Track target, bool instantSound = false);
    /// Empty for an index that has no clip.
    static Asset<AudioClip> GetDanceFloorMusic(int index);

    /// See `MainGameMusic`; these act on the music of the room that the player is in.
    static void ChangeMusicVolume(Object& object, float volumeDiff, float positionX, float minDist);
    static void ResetMusicVolume(const Object& object);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    Handle<MainGameMusic> mainMusic;
    Handle<MainGameMusic> arcadeMusic;
    Handle<AudioSource> sourceMusic;

private:
    MainGameMusic& CurrentRoomMusic() const;
    void SwitchTrack(bool instantSound);
    /// An empty clip is silence.
    void PlayClip(const Asset<AudioClip>& clip);
    void StartRoomMusic(MainGameMusic& player, MainGameMusic& other, bool instantSound);

    Asset<AudioClip> introMusic;
    Asset<AudioClip> jumper;
    Asset<AudioClip> dancing;
    Asset<AudioClip> portal;
    Asset<AudioClip> bodyPaint;
    Asset<AudioClip> naming;
    std::vector<Asset<AudioClip>> basketball;
    std::vector<Asset<AudioClip>> danceFloorMusic;

    Track track = Track::None;
    Track targetTrack = Track::None;
    float fade = 0;
    bool skipFade = false;
    size_t currentBasketballSound = 0;
};

}  // namespace game::inline frame
