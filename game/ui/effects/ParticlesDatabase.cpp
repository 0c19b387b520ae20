/*
 * Finds the shared template for a kind and has `ParticlesPlayer` play it.
 */
#include "game/ui/effects/ParticlesDatabase.h"

#include "game/ui/effects/ParticlesPlayer.h"

namespace game::inline ui {

void ParticlesDatabase::PlayParticlesAt(ParticlesType type, Vec3 position, Object* parent, bool destroyAfter) {
    ParticlesPlayer::PlayParticlesSimple(GetParticles(type), position, parent, destroyAfter);
}

Template ParticlesDatabase::GetParticles(ParticlesType type) {
    // With no instance or no entry for the kind, the empty template makes the player do nothing.
    return Instance() && Instance()->particles.contains(type) ? Instance()->particles.at(type) : Template();
}

}  // namespace game::inline ui
