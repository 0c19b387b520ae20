#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/rig/RigData.h"
#include "engine/rig/Skin.h"

namespace bench {

/// As much rig as a creature has: 35 bones, with four reaching legs and ten springs, and 60 slots, all filled, of
/// which six bend. Its clips are `walk`, `dance`, `face` and `dye`.
std::string CreatureRig();

/// A skin that fills every slot of the rig with one plain picture.
engine::SkinPtr PlainSkin(const engine::RigData& data);

/// Walks about as a creature does, testing for the ground in every step, and hears of its contacts.
class Walker final : public engine::Component, public engine::IContactListener {
public:
    void PhysicsTick() override;

private:
    engine::LayerMask ground{{"Ground"}};
    engine::Vec3 goal{0};
};

}  // namespace bench
