/*
 * Switches between effects by starting the new one before stopping the old.
 */
#include "game/creatures/animation/particles/CharacterParticlesController.h"

namespace game::inline creatures {

void CharacterParticlesController::TryPlayParticles(CharacterParticlesType type, Playback playback,
                                                    Direction direction) {
    UnicornParticleSystem* const next = particles[type];
    // An unknown type leaves the current effect running, whereas None goes on with a null next and
    // so stops it.
    if (!next && type != CharacterParticlesType::None) return;
    if (next) next->Play(playback, direction);
    // An effect asked for again is restarted by Play, so it must not be stopped here.
    if (currentParticles && currentParticles != next) currentParticles->Stop();
    currentParticles = next;
}

}  // namespace game::inline creatures
