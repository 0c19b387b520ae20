/*
 * Maps a body category to its content name and loads the rig under that name, so `Flying` loads
 * `creatures/rigs/flying`.
 */
#include "game/creatures/animation/adult/AdultRigs.h"

#include "engine/rig/RigData.h"

namespace game::inline creatures {

std::string_view BodyName(UnicornCategory category) {
    if (category == UnicornCategory::Tall) return "tall";
    return category == UnicornCategory::Flying ? "flying" : "small";
}

Asset<RigData> AdultRig(UnicornCategory category) {
    return Asset<RigData>::Load(fmt::format("creatures/rigs/{}", BodyName(category)));
}

}  // namespace game::inline creatures
