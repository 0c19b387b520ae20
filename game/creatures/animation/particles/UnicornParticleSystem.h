#pragma once

#include <vector>

#include "game/creatures/animation/AnimationTypes.h"

namespace engine::inline render {
class ParticleSystem;
}

namespace game::inline creatures {

/// A particle effect that goes with a character's motion: it loops with the clip and faces the way the character does.
class UnicornParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Play(Playback playback, Direction direction);
    /// Ends emission; with `decreaseLifetime` what is out fades sooner.
    void Stop();
    void LoopParticles(Playback playback);
    void SetDirection(Direction direction);
    /// Whether it was played and not stopped since. Never true of an effect that spawns copies.
    bool IsPlaying() const { return isPlaying; }

private:
    std::vector<ParticleSystem*> AllSystems() const;
    void SpawnCopy() const;
    void DecreaseParticleLifetime() const;

    Handle<ParticleSystem> particles;
    /// Further systems, below the main one, that loop and fade with it.
    std::vector<Handle<ParticleSystem>> otherParticles;
    /// Each play leaves a copy in the world.
    bool spawnParticles = false;
    /// Only a looping clip plays it.
    bool loopOnly = false;

    /// Facing turns the emitter's shape to one of two angles, about z or else about y.
    bool changeRotation = false;
    bool aboutZ = true;
    bool aboutY = false;
    float leftRotation = 0;
    float rightRotation = 0;
    /// Facing right also mirrors the pictures.
    bool flip = false;

    bool decreaseLifetime = false;
    /// The most seconds that a particle then has left.
    float lifetimeDecreaseRate = 0.3f;

    bool isPlaying = false;
};

}  // namespace game::inline creatures
