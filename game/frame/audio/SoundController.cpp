/*
 * Plays sound effects in three ways. Flat one-shots share a single source, spatial ones borrow a
 * source from a pool that grows on demand, and loops get an object of their own, listed in
 * loopingSounds until it is stopped. Calls with a Sounds id pick a random variant and pass it to
 * the overloads that take a clip. The Sounds indicator is read when a sound starts; if it is off,
 * the sound still plays, at volume 0.
 */
#include "game/frame/audio/SoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/audio/SoundSource.h"
#include "sdk/core/IndicatorManager.h"

namespace game::inline frame {
namespace {

constexpr float LOOP_Y = 2.2f;
constexpr float LOOP_Z = -6;

float ChoosePitch(float customPitch) {
    // RANDOM_PITCH is a marker, not a pitch: it is replaced by a random value within 5 percent of
    // normal, so repeated sounds differ a little. Other values are used as given.
    return customPitch == SoundController::RANDOM_PITCH ? Random::Cosmetic().Range(0.95f, 1.05f) : customPitch;
}

}  // namespace

float SoundController::AllowedVolume(float volume) {
    return sdk::IndicatorManager::GetController(sdk::IndicatorType::Sounds).Value() ? volume : 0;
}

void SoundController::Describe(Fields& fields) {
    fields.Required("source", source);
    fields.Required("templateSound", templateSound);
    fields.Required("sounds", sounds);
}

void SoundController::OnCreated() {
    Singleton::OnCreated();
    if (!IsInstance()) return;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
}

Handle<AudioSource> SoundController::PlaySound(Sounds id, float volume, bool isSpatial, float positionX, float delay) {
    if (Instance() && EnumName(id).empty()) Log::Error("Sound not assigned: {}", static_cast<int>(id));
    return PlaySound(PickVariant(id), isSpatial, positionX, volume, RANDOM_PITCH, MIN_SOURCE_DISTANCE,
                     MAX_SOURCE_DISTANCE, delay);
}

Handle<AudioSource> SoundController::PlaySound(const Asset<AudioClip>& clip, bool isSpatial, float positionX,
                                               float volume, float customPitch, float minDistance, float maxDistance,
                                               float delay, bool delayIsStartTime) {
    const Handle<SoundController> self = Instance();
    if (!self || !clip) return nullptr;
    if (!isSpatial) {
        self->source->pitch = ChoosePitch(customPitch);
        self->source->PlayOneShot(clip, AllowedVolume(volume));
        // The caller gets the shared source itself, which is why StopSound must treat that handle
        // differently from a pooled one.
        return self->source;
    }

    const Vec3 ear = AudioListener::Position();
    // The source takes the listener's y and z, so distance depends on x alone: with the listener
    // at 2 and positionX at 5, it is 3.
    AudioSource& pooled = self->GetSoundSource({positionX, ear.y, ear.z});
    // StopSound leaves a pooled object inactive, so it has to be switched on again before it
    // plays.
    pooled.Owner().SetActive(true);
    pooled.clip = clip;
    pooled.pitch = ChoosePitch(customPitch);
    pooled.volume = AllowedVolume(volume);
    pooled.minDistance = minDistance;
    pooled.maxDistance = maxDistance;
    if (delayIsStartTime) {
        pooled.Play(delay);
    } else {
        pooled.PlayDelayed(delay);
    }
    return pooled;
}

Handle<AudioSource> SoundController::PlaySound(std::span<const Asset<AudioClip>> clips, bool isSpatial, float positionX,
                                               float volume) {
    if (clips.empty()) return nullptr;
    return PlaySound(Random::Cosmetic().Pick(clips), isSpatial, positionX, volume, RANDOM_PITCH);
}

void SoundController::PlaySoundCustomPitch(Sounds id, float customPitch, bool isSpatial, float positionX,
                                           float volume) {
    PlaySound(PickVariant(id), isSpatial, positionX, volume, customPitch);
}

Handle<AudioSource> SoundController::PlayLoopSound(Sounds id, bool isSpatial, float positionX, float volume,
                                                   float customPitch) {
    const Handle<AudioSource> loop = PlayLoopSound(PickVariant(id), isSpatial, positionX, volume, customPitch);
    // A loop that is not null means the clip overload has just appended its record, so the last
    // one is ours. Without the id, StopLoopSound could not find it by name.
    if (loop) Instance()->loopingSounds.back().type = id;
    return loop;
}

Handle<AudioSource> SoundController::PlayLoopSound(const Asset<AudioClip>& clip, bool, float positionX, float volume,
                                                   float customPitch) {
    const Handle<SoundController> self = Instance();
    if (!self || !clip) return nullptr;
    SoundSource& made = Instantiate<SoundSource>(self->templateSound, Vec3(positionX, LOOP_Y, LOOP_Z));
    made.SetEnabled(false);
    AudioSource& loop = *made.source;
    loop.clip = clip;
    loop.pitch = ChoosePitch(customPitch);
    loop.volume = AllowedVolume(volume);
    loop.loop = true;
    loop.Play();
    // Loops that were destroyed without StopLoopSound, for example along with their scene, leave
    // records with an empty handle. Dropping them here keeps the list from growing.
    std::erase_if(self->loopingSounds, [](const CustomAudioSource& record) { return !record.src; });
    self->loopingSounds.push_back({loop});
    return loop;
}

void SoundController::StopLoopSound(Sounds id) {
    if (!Instance()) return;
    for (const CustomAudioSource& record : Instance()->loopingSounds) {
        // Stops the oldest live loop of this id, so two loops of one id need two calls. The return
        // is essential, because the call erases from the list being walked. It takes the handle by
        // value, so the erased record is no longer needed.
        if (record.type == id && record.src) return StopLoopSound(record.src);
    }
}

void SoundController::StopLoopSound(Handle<AudioSource> loop) {
    if (!Instance() || !loop) return;
    const auto isIt = [&](const CustomAudioSource& record) { return record.src == loop; };
    // A source that is not a listed loop is left alone. This keeps the shared source and pooled
    // ones from being destroyed here, and makes a second stop of the same loop harmless.
    if (std::erase_if(Instance()->loopingSounds, isIt) == 0) return;
    loop->Stop();
    loop->volume = 0;
    loop->Owner().Destroy();
}

void SoundController::StopSound(Handle<AudioSource> playing) {
    if (!Instance() || !playing) return;
    playing->Stop();
    // Nothing would ever turn the shared source up and on again.
    if (playing == Instance()->source) return;
    // PlaySound sets the volume, the clip and the active state anew when the pool hands this
    // object out again.
    playing->volume = 0;
    playing->clip = {};
    playing->Owner().SetActive(false);
}

Asset<AudioClip> SoundController::PickVariant(Sounds id) {
    if (!Instance()) return {};
    const auto& table = Instance()->sounds;
    const auto row = table.find(id);
    // An unknown id and a row without clips both give an empty clip, which the play calls turn
    // into a null handle. Pick is therefore not called on an empty row.
    return row == table.end() || row->second.empty() ? Asset<AudioClip>() : Random::Cosmetic().Pick(row->second);
}

AudioSource& SoundController::GetSoundSource(Vec3 position) {
    // The pool's objects belong to the scene, and go with it.
    std::erase(oneShotSounds, nullptr);
    for (SoundSource* pooled : oneShotSounds) {
        if (!pooled->IsAvailable()) continue;
        pooled->Owner().SetPosition(position);
        return *pooled->source;
    }
    // The pool grows when no source is available, so three spatial sounds that overlap need three
    // objects, and a later one can reuse any that has become available.
    return *oneShotSounds.emplace_back(Instantiate<SoundSource>(templateSound, position))->source;
}

}  // namespace game::inline frame
