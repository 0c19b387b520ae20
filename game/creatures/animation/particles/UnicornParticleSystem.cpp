/*
 * Drives a main particle system and its companions in step with a character's clip. The full Play
 * sets looping, then direction, then starts, and the later steps read what the earlier ones set.
 * An effect either plays in place, tracked by isPlaying until Stop, or leaves independent copies
 * in the world that Stop does not touch.
 */
#include "game/creatures/animation/particles/UnicornParticleSystem.h"

#include "engine/content/Template.h"
#include "engine/render/effects/ParticleSystem.h"

namespace game::inline creatures {

void UnicornParticleSystem::Describe(Fields& fields) {
    fields.Required("particles", particles);
    fields.Optional("otherParticles", otherParticles);
    fields.Optional("spawnParticles", spawnParticles);
    fields.Optional("loopOnly", loopOnly);
    fields.Optional("changeRotation", changeRotation);
    fields.Optional("z", aboutZ);
    fields.Optional("y", aboutY);
    fields.Optional("leftRotation", leftRotation);
    fields.Optional("rightRotation", rightRotation);
    fields.Optional("flip", flip);
    fields.Optional("decreaseLifetime", decreaseLifetime);
    fields.Optional("lifetimeDecreaseRate", lifetimeDecreaseRate);
}

void UnicornParticleSystem::Play() {
    if (spawnParticles) return SpawnCopy();
    // Reads the loop flag that LoopParticles set, so looping has to be set before this runs. A
    // refused play leaves isPlaying as it was.
    if (loopOnly && !particles->loop) return;
    particles->Play();
    isPlaying = true;
}

void UnicornParticleSystem::Play(Playback playback, Direction direction) {
    LoopParticles(playback);
    SetDirection(direction);
    Play();
}

// The copy is taken from the main system's object as it stands, so a direction set just before
// carries over to it.
void UnicornParticleSystem::SpawnCopy() const {
    Object& copy = Clone(particles->Owner());
    copy.SetPosition(Owner().Position());
    // Nobody can stop a copy, so it plays one round and clears itself away.
    for (ParticleSystem* system : copy.GetComponentsInChildren<ParticleSystem>()) system->loop = false;
    auto& system = copy.RequireComponent<ParticleSystem>();
    system.stopAction = ParticleStopAction::Destroy;
    system.Play();
}

void UnicornParticleSystem::Stop() {
    if (spawnParticles) return;
    isPlaying = false;
    particles->Stop();
    if (decreaseLifetime) DecreaseParticleLifetime();
}

void UnicornParticleSystem::DecreaseParticleLifetime() const {
    for (ParticleSystem* system : AllSystems()) {
        for (Particle& particle : system->Particles())
            particle.remainingLifetime *= lifetimeDecreaseRate / system->startLifetime.max;
    }
}

void UnicornParticleSystem::LoopParticles(Playback playback) {
    for (ParticleSystem* system : AllSystems()) system->loop = playback == Playback::Loop;
}

void UnicornParticleSystem::SetDirection(Direction direction) {
    // Neutral keeps the last angle and mirroring.
    if (!changeRotation || direction == Direction::Neutral) return;
    const float angle = direction == Direction::Right ? rightRotation : leftRotation;
    // The z axis wins if both are set, and it is on by default, so content must turn it off to use
    // y.
    if (aboutZ)
        particles->shape.rotation.z = angle;
    else if (aboutY)
        particles->shape.rotation.y = angle;
    if (flip) particles->flipX = direction == Direction::Right;
}

std::vector<ParticleSystem*> UnicornParticleSystem::AllSystems() const {
    std::vector<ParticleSystem*> systems{particles};
    systems.insert(systems.end(), otherParticles.begin(), otherParticles.end());
    return systems;
}

}  // namespace game::inline creatures
