/*
 * Runs particle systems and sounds on a timeline, as tasks that wait between the steps. `Play`
 * handles one set and `PlayBoth` chains two, while `StopEffects` ends the tasks and whatever they
 * started. `SimpleParticlesWithSfx` has no timeline: its particles and sound start in the same
 * call.
 */
#include "game/ui/effects/ParticleEffects.h"

#include "game/frame/audio/SoundController.h"

namespace game::inline ui {

void ParticlesWithSfx::Describe(Fields& fields) {
    fields.Optional("startDelay", startDelay);
    fields.Optional("particles", particles);
    fields.Optional("sfx", sfx);
    fields.Optional("delay", delay);
    fields.Optional("delayedSfx", delayedSfx);
    fields.Optional("isSpatial", isSpatial);
}

void ParticleEffects::Describe(Fields& fields) {
    fields.Optional("startParticles", startParticles);
    fields.Optional("endParticles", endParticles);
    fields.Method("PlayEffects", [this] { PlayEffects(); });
}

void ParticleEffects::StopEffects() {
    // Must come first, or a task still waiting out a delay could start particles or a sound after
    // the stop.
    StopAllTasks();
    for (const ParticlesWithSfx* set : {&startParticles, &endParticles}) {
        for (const auto& system : set->particles) system->Stop();
    }
    for (Handle<AudioSource>* source : {&audioSource, &delayedAudioSource}) {
        // The handle may be empty, as a set need not have a sound or may not have reached it yet.
        if (*source && (*source)->IsPlaying()) (*source)->Stop();
        *source = nullptr;
    }
}

Task ParticleEffects::PlayBoth() {
    co_await Play(startParticles);
    co_await Play(endParticles);
}

// Takes the set by value, so the task keeps its own copy across the waits. With a `startDelay` of
// 1 and a `delay` of 2, particles and first sound start at 1 second and the second sound at 3.
Task ParticleEffects::Play(ParticlesWithSfx set) {
    co_await Seconds(set.startDelay);
    for (const auto& system : set.particles) system->Play();
    // Read after the start delay and used for both sounds, so the second plays from where the
    // object was at the first.
    const float x = Owner().Position().x;
    if (set.sfx) audioSource = SoundController::PlaySound(set.sfx, set.isSpatial, x);
    co_await Seconds(set.delay);
    if (set.delayedSfx) delayedAudioSource = SoundController::PlaySound(set.delayedSfx, set.isSpatial, x);
}

void SfxInfo::Describe(Fields& fields) {
    fields.Optional("sfx", sfx);
    fields.Optional("playFrom", playFrom);
}

void SimpleParticlesWithSfx::Describe(Fields& fields) {
    fields.Required("particles", particles);
    fields.Optional("sfxInfo", sfxInfo);
    fields.Optional("isSpatialSound", isSpatialSound);
    fields.Method("Play", [this] { Play(); });
}

void SimpleParticlesWithSfx::Play() {
    particles->Play();
    SoundController::PlaySound(sfxInfo.sfx, isSpatialSound, particles->Owner().Position().x, 1, 1,
                               SoundController::MIN_SOURCE_DISTANCE, SoundController::MAX_SOURCE_DISTANCE,
                               sfxInfo.playFrom, true);
}

}  // namespace game::inline ui
