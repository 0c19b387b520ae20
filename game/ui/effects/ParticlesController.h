/*
 * Passes each call on to the listed particle systems, which both public operations reach through
 * `Systems`.
 */
#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline ui {

/// Plays and scales several particle systems as one.
class ParticlesController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("particles", particles);
        fields.Method("Play", [this] { Play(); });
    }

    void Play() const {
        for (const auto& system : Systems()) system->Play();
    }

    // Gives each system this same local scale, replacing its own rather than multiplying it.
    void SetScale(Vec3 scale) const {
        for (const auto& system : Systems()) system->Owner().SetLocalScale(scale);
    }

private:
    // An empty list is logged at each use but still returned, so the callers' loops simply do
    // nothing.
    const std::vector<Handle<ParticleSystem>>& Systems() const {
        if (particles.empty()) Log::Error("Particles not found {}", Owner().Name());
        return particles;
    }

    std::vector<Handle<ParticleSystem>> particles;
};

}  // namespace game::inline ui
