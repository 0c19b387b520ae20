#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline ui {

/// Particle systems that start together with a sound, and a second sound `delay` seconds later.
struct ParticlesWithSfx {
    void Describe(Fields& fields);

    float startDelay = 0;
    std::vector<Handle<ParticleSystem>> particles;
    Asset<AudioClip> sfx;
    float delay = 0;
    Asset<AudioClip> delayedSfx;
    bool isSpatial = false;
};

/// An effect in two acts.
class ParticleEffects final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The end set follows the start set's delayed sound.
    void PlayEffects() { Start(PlayBoth()); }
    void PlayStartEffects() { Start(Play(startParticles)); }
    void PlayEndEffects() { Start(Play(endParticles)); }
    void StopEffects();

private:
    Task PlayBoth();
    Task Play(ParticlesWithSfx set);

    ParticlesWithSfx startParticles, endParticles;
    Handle<AudioSource> audioSource, delayedAudioSource;
};

struct SfxInfo {
    void Describe(Fields& fields);

    Asset<AudioClip> sfx;
    /// Seconds into the clip.
    float playFrom = 0;
};

/// One particle system and its sound.
class SimpleParticlesWithSfx final : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();

private:
    Handle<ParticleSystem> particles;
    SfxInfo sfxInfo;
    bool isSpatialSound = false;
};

}  // namespace game::inline ui
