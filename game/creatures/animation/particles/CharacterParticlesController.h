#pragma once

#include <map>

#include "game/creatures/animation/particles/UnicornParticleSystem.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(CharacterParticlesType, None, FlySparkles, Glitter)

/// The fairy's effects, of which one runs at a time.
class CharacterParticlesController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("particles", particles); }

    /// `None` stops the current effect. A type that has no effect changes nothing.
    void TryPlayParticles(CharacterParticlesType type, Playback playback, Direction direction);

private:
    std::map<CharacterParticlesType, Handle<UnicornParticleSystem>> particles;
    Handle<UnicornParticleSystem> currentParticles;
};

}  // namespace game::inline creatures
