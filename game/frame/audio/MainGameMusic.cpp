/*
 * Plays a room's music as a set of sources in three groups: garden, room and beach. Layers pairs
 * each source with the volume of its group, and playing, fading and position-based changes work
 * from that list. Fades are tasks, and Play and FadeOut stop the running ones first, so two fades
 * do not fight over a volume. The objects that turn a source down are kept in its
 * AffectedAudioSource, which recomputes the volume from their sum.
 */
#include "game/frame/audio/MainGameMusic.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/frame/MainConfig.h"

namespace game::inline frame {
namespace {

constexpr float FADE_SECONDS = 1;
constexpr float LOWERED_BEACH_VOLUME = 0.3f;

}  // namespace

void MusicAndVolume::Describe(Fields& fields) {
    fields.Optional("sources", sources);
    fields.Optional("Volume", Volume);
    fields.Optional("AmbienceVolume", AmbienceVolume);
}

bool AffectedAudioSource::DoesSceneObjectAffect(const Object& object) const {
    return std::ranges::any_of(affectingSceneObjects, [&](const auto& effect) { return effect.object == &object; });
}

void AffectedAudioSource::AddSceneObject(Object& object, float volumeChange) {
    if (DoesSceneObjectAffect(object)) return;
    affectingSceneObjects.push_back({object, volumeChange});
    ApplyVolume();
}

void AffectedAudioSource::RemoveSceneObject(const Object& object) {
    // An object that did not affect this source leaves its volume untouched. That matters because
    // ResetMusicVolume asks every affected source.
    if (std::erase_if(affectingSceneObjects, [&](const auto& effect) { return effect.object == &object; }))
        ApplyVolume();
}

void AffectedAudioSource::ApplyVolume() {
    std::erase_if(affectingSceneObjects, [](const auto& effect) { return !effect.object; });
    float totalVolumeChange = 0;
    for (const auto& effect : affectingSceneObjects) totalVolumeChange += effect.volumeChange;
    // With a target of 1, changes of -0.3 and -0.4 give 0.3, and changes of -0.8 and -0.4 stop at
    // 0. A change of +0.2 alone leaves the volume at 1.
    audioSource->volume = Clamp(targetVolume + totalVolumeChange, 0.f, targetVolume);
}

bool MainGameMusic::IsAmbience(const AudioSource& source) {
    return source.Owner().Name().find("Ambience") != std::string::npos;
}

void MainGameMusic::Describe(Fields& fields) {
    fields.Optional("gardenMusic", gardenMusic);
    fields.Optional("roomMusic", roomMusic);
    fields.Optional("beachMusic", beachMusic);
    fields.Optional("roomAudio", roomAudio);
    fields.Optional("pathToRoomAudio", pathToRoomAudio);
    fields.Optional("pathToGardenMusic", pathToGardenMusic);
    fields.Optional("pathToBeachMusic", pathToBeachMusic);
    fields.Optional("pathToChristmasAudio", pathToChristmasAudio);
}

void MainGameMusic::OnCreated() {
    SetMainMusicBasedOnTheme();
}

void MainGameMusic::Play() {
    StopAllTasks();
    for (const auto& [source, volume] : Layers()) {
        source->volume = volume;
        source->Play();
    }
}

void MainGameMusic::FadeIn() {
    Play();
    // Play has just set the full volumes. They go to 0 before a frame passes, and Fade raises them
    // from there.
    for (const Layer& layer : Layers()) layer.source->volume = 0;
    Start(Fade(1));
}

void MainGameMusic::FadeOut() {
    StopAllTasks();
    // The object is inactive until MusicController first starts this room's music, so there may be
    // nothing to fade.
    if (Owner().IsActive()) Start(Fade(-1));
}

void MainGameMusic::ChangeMusicVolume(Object& object, float volumeDiff, float positionX, float minDist) {
    for (const auto& [source, volume] : Layers()) {
        // Only the distance along x counts, and the limit is included: a source at 10 is changed
        // for a positionX of 4 and a minDist of 6.
        if (std::abs(source->Owner().Position().x - positionX) > minDist) continue;
        const auto known = std::ranges::find_if(affectedSources, [&](const auto& it) { return it.Source() == source; });
        // The record made on the first change is kept after its objects are gone. Its ceiling
        // therefore stays the group volume of that moment.
        auto& affected = known != affectedSources.end() ? *known : affectedSources.emplace_back(*source, volume);
        affected.AddSceneObject(object, volumeDiff);
    }
}

void MainGameMusic::ResetMusicVolume(const Object& object) {
    for (AffectedAudioSource& affected : affectedSources) affected.RemoveSceneObject(object);
}

void MainGameMusic::DecreaseBeachMusicVolume() {
    for (AudioSource* source : beachMusic.sources) source->volume = LOWERED_BEACH_VOLUME;
}

void MainGameMusic::ResetBeachMusicVolume() {
    for (AudioSource* source : beachMusic.sources)
        source->volume = IsAmbience(*source) ? beachMusic.AmbienceVolume : beachMusic.Volume;
}

std::vector<MainGameMusic::Layer> MainGameMusic::Layers() const {
    std::vector<Layer> layers;
    for (const MusicAndVolume* group : {&gardenMusic, &roomMusic, &beachMusic}) {
        for (const Handle<AudioSource>& source : group->sources)
            layers.push_back({source, IsAmbience(*source) ? group->AmbienceVolume : group->Volume});
    }
    return layers;
}

void MainGameMusic::SetMainMusicBasedOnTheme() {
    const auto give = [&](const MusicAndVolume& group, const Asset<AudioClip>& everyday, bool alsoAmbience) {
        // At Christmas one clip serves all three groups. If the chosen clip is empty, the sources
        // keep the clip they were set up with.
        const Asset<AudioClip>& clip = MainConfig::IsChristmas() ? pathToChristmasAudio : everyday;
        for (AudioSource* source : group.sources) {
            if (clip && (alsoAmbience || !IsAmbience(*source))) source->clip = clip;
        }
    };
    give(gardenMusic, pathToGardenMusic, false);
    // roomAudio wins over pathToRoomAudio when both are set. Unlike the other two groups, this one
    // has its ambience sources replaced as well.
    give(roomMusic, roomAudio ? roomAudio : pathToRoomAudio, true);
    give(beachMusic, pathToBeachMusic, false);
}

Task MainGameMusic::Fade(float direction) {
    const std::vector<Layer> layers = Layers();
    for (float elapsed = 0; elapsed < FADE_SECONDS; elapsed += Time::Delta()) {
        co_await NextFrame();
        // Volumes move at one unit a second within their own ceiling. An ambience source with a
        // volume of 0.4 is up after 0.4 seconds, while one with a volume of 1 takes the full
        // second.
        for (const auto& [source, volume] : layers)
            source->volume = Clamp(source->volume + direction * Time::Delta(), 0.f, volume);
    }
    if (direction > 0) co_return;
    for (const auto& [source, volume] : layers) {
        // The source stops before its volume is restored; the other way round, the end of the fade
        // could be heard at full volume.
        source->Stop();
        source->volume = volume;
    }
}

}  // namespace game::inline frame
