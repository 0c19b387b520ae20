/*
 * Creates the effects that belong to a creature's kind and starts or stops them as its motions
 * change. Init must come first, since it fills selectedParticles with live objects; until then
 * PlayParticles has nothing to go through. Each motion is then offered to every selected effect,
 * which decides by its own lists.
 */
#include "game/creatures/animation/particles/UnicornParticlesController.h"

#include <algorithm>
#include <cmath>

#include "game/creatures/animation/particles/UnicornParticleSystem.h"

namespace game::inline creatures {
namespace {

template <class Motion>
bool Covers(const std::vector<Motion>& motions, Motion motion) {
    return motions.empty() || std::ranges::count(motions, motion) > 0;
}

}  // namespace

void UnicornAnimationParticles::Describe(Fields& fields) {
    fields.Required("psTemplate", psTemplate);
    fields.Optional("particlesParent", particlesParent);
    fields.Optional("particlesPos", particlesPos);
    fields.Optional("anims", anims);
    fields.Optional("vivletAnims", vivletAnims);
    fields.Optional("transitionalAnims", transitionalAnims);
}

// A covered request plays the effect again even if it is already running.
void UnicornAnimationParticles::TryPlay(Animations request, Playback playback, Direction direction) const {
    if (Covers(anims, request))
        particles->Play(playback, direction);
    else
        particles->Stop();
}

void UnicornAnimationParticles::TryPlay(VivletAnimation clip, Playback playback, Direction direction) const {
    if (Covers(vivletAnims, clip)) {
        particles->LoopParticles(playback);
        particles->SetDirection(direction);
        // A running effect carries on across covered clips with only its looping and direction
        // updated. One that spawns copies never counts as playing, so each covered clip leaves
        // another copy.
        if (!particles->IsPlaying()) particles->Play();
    } else if (std::ranges::count(transitionalAnims, clip) == 0) {
        particles->Stop();
    }
}

void UnicornParticlesController::Describe(Fields& fields) {
    fields.Optional("particles", particles);
    fields.Optional("gosToRemove", gosToRemove);
}

void UnicornParticlesController::Init(UnicornTypes kind) {
    for (const UnicornAnimationParticles& effect : selectedParticles) effect.particles->Owner().Destroy();
    // Copied, so the live handles set below stay out of the content records. A kind without an
    // entry gets an empty list.
    selectedParticles = particles[kind];

    const Object& creature = Owner().Parent() ? *Owner().Parent() : Owner();
    for (UnicornAnimationParticles& effect : selectedParticles) {
        Object& made = Instantiate(effect.psTemplate, effect.particlesParent ? effect.particlesParent.Get() : &Owner());
        const Vec3 scale = made.LocalScale();
        // Takes the sign of the creature's x scale and keeps the template's size: 2 under a
        // creature at -1 becomes -2.
        made.SetLocalScale({std::copysign(scale.x, creature.LocalScale().x), scale.y, scale.z});
        made.SetLocalPosition(effect.particlesPos);
        effect.particles = made.RequireComponent<UnicornParticleSystem>();
    }
    // Runs after the effects are made, so a carrier that received one has a child and stays. The
    // exchange empties the list, so a later Init removes no carriers.
    for (Object* carrier : std::exchange(gosToRemove, {})) {
        if (carrier && carrier->ChildCount() == 0) carrier->Destroy();
    }
}

}  // namespace game::inline creatures
