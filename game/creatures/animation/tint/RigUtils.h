#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/rig/Rig.h"
#include "game/Game.h"

namespace game::inline creatures {

struct RigUtils {
    /// Gives the colour to every attachment of the skin, and to the skeleton's slots that they belong to.
    static void ChangeColor(Skin& skin, Skeleton& skeleton, Color color);

    /// Casts a coloured light on these slots, or on the whole rig if there are none. What is faded or hidden by its
    /// alpha stays so.
    static void Tint(Rig& rig, std::span<const int> slots, Color tint);

    /// In the rig's order.
    static std::vector<int> SlotsNamed(const RigData& rig, std::span<const std::string> names);
    static std::vector<int> SlotsExcept(const RigData& rig, std::span<const std::string> names);
    /// Throws a `ContentError` unless the rig has them all.
    static void RequireSlots(const RigData& rig, std::span<const std::string> names);
};

}  // namespace game::inline creatures
