#pragma once

#include <map>

#include "engine/content/Template.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(ParticlesType, StarsExplode, PickupStars, Poof)

/// The effects that everyone shares, by kind. Without one in the scene nothing plays.
class ParticlesDatabase final : public Singleton<ParticlesDatabase> {
public:
    static void PlayParticlesAt(ParticlesType type, Vec3 position, Object* parent = nullptr, bool destroyAfter = true);
    static Template GetParticles(ParticlesType type);

    void Describe(Fields& fields) override { fields.Required("particles", particles); }

private:
    std::map<ParticlesType, Template> particles;
};

}  // namespace game::inline ui
