/*
 * Decides which music plays and hands over between one clip source and two room players.
 * PlaySoundtrack records the target; a game's track is switched to at once, while a room usually
 * waits until Tick has faded the clip to 0. SwitchTrack then starts the clip or the room's player.
 * While a room player has taken over, track and targetTrack are both None and the clip source is
 * silent.
 */
#include "game/frame/audio/MusicController.h"

#include "engine/content/Fields.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Time.h"
#include "game/frame/audio/MainGameMusic.h"

namespace game::inline frame {

void MusicController::Describe(Fields& fields) {
    fields.Required("mainMusic", mainMusic);
    fields.Required("arcadeMusic", arcadeMusic);
    fields.Required("sourceMusic", sourceMusic);
    fields.Required("introMusic", introMusic);
    fields.Required("jumper", jumper);
    fields.Required("dancing", dancing);
    fields.Required("portal", portal);
    fields.Required("bodyPaint", bodyPaint);
    fields.Required("naming", naming);
    fields.Required("basketball", basketball);
    fields.Required("danceFloorMusic", danceFloorMusic);
}

void MusicController::OnCreated() {
    Singleton::OnCreated();
    // A second controller, such as one in a scene that is loaded again, is not the instance and
    // must not be kept across scenes.
    if (!IsInstance()) return;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
    mainMusic->Owner().SetActive(false);
    arcadeMusic->Owner().SetActive(false);
}

void MusicController::Tick() {
    if (std::exchange(skipFade, false)) return SwitchTrack(false);

    // The clip rises while the wanted track is the one playing, and falls otherwise. Going from
    // Jumper to MainRoom, the two differ, so fade drops from 0.6 to 0 in 0.6 seconds, and then the
    // switch starts the room's music.
    const bool rising = track == targetTrack && track != Track::None;
    fade = Clamp(fade + (rising ? Time::Delta() : -Time::Delta()), 0.f, MAX_MUSIC_VOLUME);
    if (!rising && fade <= 0) SwitchTrack(false);
    sourceMusic->volume = fade;
}

void MusicController::PlaySoundtrack(Track target, bool instantSound) {
    const Handle<MusicController> self = Instance();
    if (!self) return;
    self->targetTrack = target;
    if (target == Track::None) {
        self->track = Track::None;
        // Not only the present room's: some activities keep the music of the room that they were entered from.
        self->mainMusic->FadeOut();
        self->arcadeMusic->FadeOut();
        return;
    }
    // The main room waits even with instantSound. A game's track leaves the room players alone;
    // they are faded out by None or by the start of the other room's music.
    const bool waitsForSilence = target == Track::MainRoom || (target == Track::ArcadeRoom && !instantSound);
    if (!waitsForSilence) self->SwitchTrack(instantSound);
}

Asset<AudioClip> MusicController::GetDanceFloorMusic(int index) {
    // An index past the end, such as 2 with two clips, gives an empty clip, which SwitchTrack
    // plays as silence.
    if (!Instance() || index < 0 || index >= std::ssize(Instance()->danceFloorMusic)) return {};
    return Instance()->danceFloorMusic[index];
}

void MusicController::ChangeMusicVolume(Object& object, float volumeDiff, float positionX, float minDist) {
    if (Instance()) Instance()->CurrentRoomMusic().ChangeMusicVolume(object, volumeDiff, positionX, minDist);
}

void MusicController::ResetMusicVolume(const Object& object) {
    if (Instance()) Instance()->CurrentRoomMusic().ResetMusicVolume(object);
}

MainGameMusic& MusicController::CurrentRoomMusic() const {
    // Every scene not named "Room" counts as the arcade side, activities included.
    return SceneManager::Active().name == "Room" ? *mainMusic : *arcadeMusic;
}

void MusicController::SwitchTrack(bool instantSound) {
    track = targetTrack;
    skipFade |= instantSound;
    switch (track) {
        case Track::None: return PlayClip({});
        case Track::Jumper: return PlayClip(jumper);
        case Track::Intro: return PlayClip(introMusic);
        case Track::Dancing: return PlayClip(dancing);
        case Track::Portal: return PlayClip(portal);
        case Track::Naming: return PlayClip(naming);
        case Track::BodyPaint: return PlayClip(bodyPaint);
        case Track::DanceFloor1: return PlayClip(GetDanceFloorMusic(0));
        case Track::DanceFloor2: return PlayClip(GetDanceFloorMusic(1));
        case Track::DanceFloor3: return PlayClip(GetDanceFloorMusic(2));
        case Track::MainRoom: return StartRoomMusic(*mainMusic, *arcadeMusic, false);
        case Track::ArcadeRoom: return StartRoomMusic(*arcadeMusic, *mainMusic, instantSound);
        case Track::Basketball:
            // Successive games take the clips in turn: with three clips, 0, 1, 2 and 0 again. For
            // an empty list, at throws before the remainder would divide by zero.
            PlayClip(basketball.at(currentBasketballSound));
            currentBasketballSound = (currentBasketballSound + 1) % basketball.size();
            return;
        case Track::Mask:
        case Track::Drawing: return;  // They keep what is playing.
    }
}

void MusicController::PlayClip(const Asset<AudioClip>& clip) {
    sourceMusic->clip = clip;
    sourceMusic->Stop();
    sourceMusic->Play();
}

void MusicController::StartRoomMusic(MainGameMusic& player, MainGameMusic& other, bool instantSound) {
    other.FadeOut();
    // The player must be active before it starts, as OnCreated switched both players off.
    player.Owner().SetActive(true);
    if (instantSound) {
        player.Play();
    } else {
        player.FadeIn();
    }
    PlayClip({});
    // If the room stayed the current track, Tick would raise fade on the empty source, and the
    // next room request would wait for that silence to fade out.
    track = targetTrack = Track::None;
}

}  // namespace game::inline frame
