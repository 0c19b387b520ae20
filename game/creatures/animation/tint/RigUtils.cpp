/*
 * Finds a rig's slots by name and colours them. The selectors turn names into slot numbers, which
 * Tint takes.
 */
#include "game/creatures/animation/tint/RigUtils.h"

#include <algorithm>

namespace game::inline creatures {
namespace {

// For slots a, b, c and the name b, this gives 1 when named is true, and 0 and 2 when it is false.
// Unknown names are passed over, which is why RequireSlots exists.
std::vector<int> Slots(const RigData& rig, std::span<const std::string> names, bool named) {
    std::vector<int> slots;
    for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
        if ((std::ranges::count(names, rig.slots[slot].name) > 0) == named) slots.push_back(slot);
    }
    return slots;
}

}  // namespace

void RigUtils::ChangeColor(Skin& skin, Skeleton& skeleton, Color color) {
    skin.SetColor(color);
    for (const Skin::Entry& entry : skin.Entries()) skeleton.SetSlotColor(entry.slot, color);
}

void RigUtils::Tint(Rig& rig, std::span<const int> slots, Color tint) {
    // The tint replaces the rig's colour instead of multiplying it, and the rig's own alpha is
    // kept.
    if (slots.empty()) rig.color = {tint.r, tint.g, tint.b, rig.color.a};
    Skeleton& skeleton = rig.GetSkeleton();
    for (const int slot : slots) {
        // Starts from the setup pose, not the present colour, so repeated tints don't build up: a
        // red of 0.8 under 0.5 gives 0.4 every time. Alpha comes from the slot as it is now.
        const float* own = &rig.Data().setupPose[rig.Data().SlotProperties(slot)];
        skeleton.SetSlotColor(
            slot, {own[SlotRed] * tint.r, own[SlotGreen] * tint.g, own[SlotBlue] * tint.b, skeleton.SlotColor(slot).a});
    }
}

std::vector<int> RigUtils::SlotsNamed(const RigData& rig, std::span<const std::string> names) {
    return Slots(rig, names, true);
}

std::vector<int> RigUtils::SlotsExcept(const RigData& rig, std::span<const std::string> names) {
    return Slots(rig, names, false);
}

void RigUtils::RequireSlots(const RigData& rig, std::span<const std::string> names) {
    for (const std::string& name : names) {
        // Stops at the first missing name; an empty list passes.
        if (rig.FindSlot(name) == RigData::NONE)
            throw ContentError(fmt::format("the rig '{}' has no slot '{}'", rig.path, name));
    }
}

}  // namespace game::inline creatures
