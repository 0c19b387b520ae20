#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "game/creatures/AnimalData.h"

namespace engine::inline rig {
class RigData;
}

namespace game::inline creatures {

constexpr std::array ADULT_BODIES = {UnicornCategory::Small, UnicornCategory::Tall, UnicornCategory::Flying};

/// "small", "tall" or "flying": what content calls the body. Any other category counts as small.
std::string_view BodyName(UnicornCategory category);

/// Every puppet of a body uses this one rig, as composed skins go by its slot numbers.
Asset<RigData> AdultRig(UnicornCategory category);

}  // namespace game::inline creatures
