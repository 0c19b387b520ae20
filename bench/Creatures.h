#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/rig/RigData.h"
#include "engine/rig/Skin.h"

namespace engine::inline rig {
class Rig;
}

namespace bench {

/// As much rig as a creature has: 35 bones, with four reaching legs and ten springs, and 60 slots, all filled, of
/// which six bend. Its clips are `walk`, `dance`, `face` and `dye`.
std::string CreatureRig();

/// A skin that fills every slot of the rig with one plain picture.
engine::SkinPtr PlainSkin(const engine::RigData& data);

/// Has `rig` show a creature of `data` in `skin`, as the `index`th of a herd: it walks or dances by turns, each a tenth
/// of a second further into its clip than the one before, with its face moving and its dye put on.
void PlayLikeACreature(engine::Rig& rig, const engine::Asset<engine::RigData>& data, const engine::SkinPtr& skin,
                       int index);

/// Gives `creature`, which has its colliders already, a Walker and the light, upright body that holds on slopes.
void MakeItWalk(engine::Object& creature);

/// Walks about as a creature does, testing for the ground in every step, and hears of its contacts.
class Walker final : public engine::Component, public engine::IContactListener {
public:
    void PhysicsTick() override;

private:
    engine::LayerMask ground{{"Ground"}};
    engine::Vec3 goal{0};
};

}  // namespace bench
