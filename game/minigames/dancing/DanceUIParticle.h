/*
 * Moves its object to a given point and then starts the particle systems that content lists for
 * it. The move comes first, so systems placed under the object start from there.
 */
#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline minigames {

/// A burst of particles on a canvas.
class DanceUIParticle final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("particles", particles); }

    void Play(Vec3 uiPosition) {
        Owner().SetPosition(uiPosition);
        for (ParticleSystem* system : particles) system->Play();
    }

private:
    std::vector<Handle<ParticleSystem>> particles;
};

}  // namespace game::inline minigames
