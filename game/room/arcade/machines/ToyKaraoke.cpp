/*
 * Runs a song on the stage: BeginEquip places the singer by its size, Show lowers the room music
 * and plays the song, and the removal brings the volume back. The volume change is tied to
 * Owner(), so both StopToyAnimation and OnDestroyed reset it for that same object.
 */
#include "game/room/arcade/machines/ToyKaraoke.h"

#include "engine/core/Random.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/MusicController.h"

namespace game::inline room {

namespace {

constexpr KaraokeAnimation STAGE_CLIPS[] = {KaraokeAnimation::Song1, KaraokeAnimation::Song2, KaraokeAnimation::Song3};
// The same index picks the stage clip, the singer's clip and the recording, so the lists must stay
// in step.
constexpr Animations SINGER_CLIPS[] = {Animations::KaraokeSong01, Animations::KaraokeSong02, Animations::KaraokeSong03};

constexpr float MUSIC_VOLUME_CHANGE = -0.7f;
constexpr float MUSIC_DECREASE_DISTANCE = 40;
constexpr float MUSIC_MIN_DISTANCE = 30;
constexpr float JUMP_OFF_DEPTH = 3;

}  // namespace

void ToyKaraoke::Describe(Fields& fields) {
    ArcadeMachine::Describe(fields);
    fields.Required("songs", songs);
    fields.Required("toySnapForSmall", toySnapForSmall);
    fields.Required("toySnapForTall", toySnapForTall);
}

void ToyKaraoke::BeginEquip(Object& occupant) {
    ArcadeMachine::BeginEquip(occupant);
    const bool isTall = AnimalData::GetUnicornCategoryFromUnicornType(animal->Kind()) == UnicornCategory::Tall;
    toySnapPosition = isTall ? toySnapForTall : toySnapForSmall;
    // The height is derived from the depth, so z has to be set first. With the snap point at z =
    // 10, beginPos lies at z = 7.
    beginPos.z = toySnapPosition->Position().z - JUMP_OFF_DEPTH;
    beginPos.y = RoomRestrictions::GetYFromZ(beginPos.z);
}

Task ToyKaraoke::Show() {
    const int song = Random::Range(0, static_cast<int>(songs.size()));
    const float x = Owner().Position().x;
    animal->PlayAnimation(SINGER_CLIPS[song], Playback::Loop, Direction::Left);
    MusicController::ChangeMusicVolume(Owner(), MUSIC_VOLUME_CHANGE, x, MUSIC_DECREASE_DISTANCE);
    sound.Hold(SoundController::PlaySound(songs[song], true, x, 1, 1, MUSIC_MIN_DISTANCE, MUSIC_DECREASE_DISTANCE));
    co_await Play(STAGE_CLIPS[song]);
    // Two rounds of a 10 s clip cover a song of 20 s, while the singer's clip loops throughout.
    co_await Play(STAGE_CLIPS[song]);
}

void ToyKaraoke::BeginRemove() {
    if (!equippedObject) return;
    // The singer steps down as from any toy, not at once as from the other machines.
    ToyBase::BeginRemove();  // NOLINT(bugprone-parent-virtual-call)
    StopToyAnimation();
}

void ToyKaraoke::StopToyAnimation() {
    ArcadeMachine::StopToyAnimation();
    MusicController::ResetMusicVolume(Owner());
}

void ToyKaraoke::OnDestroyed() {
    // Sounds outlive the scene, and a song is long.
    sound.Stop();
    MusicController::ResetMusicVolume(Owner());
}

}  // namespace game::inline room
