/*
 * Turns the names of dance items into formation names and move indexes, and keeps their ownership
 * in the saved data as a 1 under the item's name.
 */
#include "game/room/dancing/MoveItemData.h"

#include <charconv>

#include "game/room/dancing/DancingManager.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

namespace {

constexpr std::string_view FORMATION_PREFIX = "Formation";

}  // namespace

bool IsFormation(std::string_view itemName) {
    return itemName.starts_with(FORMATION_PREFIX);
}

std::string_view FormationNameOf(std::string_view itemName) {
    return IsFormation(itemName) ? itemName.substr(FORMATION_PREFIX.size()) : std::string_view();
}

// Each family that does not match moves the base on by one family's size. "Jump3" comes after the
// walks, so it gives 5 + 3 = 8.
int ConvertToDanceMoveIndex(std::string_view itemName) {
    for (int first = 0; const std::string_view family : DancingManager::MOVE_FAMILIES) {
        if (itemName.starts_with(family)) {
            // Stays 0 if no digits follow the family name.
            int number = 0;
            std::from_chars(itemName.data() + family.size(), itemName.data() + itemName.size(), number);
            return first + number;
        }
        first += DancingManager::MOVES_PER_FAMILY;
    }
    return 0;
}

void MoveItemData::Describe(Fields& fields) {
    fields.Required("itemType", itemType);
    fields.Required("displayTitle", displayTitle);
    fields.Optional("price", price);
    fields.Optional("ribbonCount", ribbonCount);
}

int MoveItemData::CurrentPrice() const {
    // The division drops the remainder, so a price of 25 becomes 12.
    return AdServices::state() == AdServices::STATE_DISABLED ? price / 2 : price;
}

bool MoveItemData::IsUnlocked() const {
    return SavedData::GetInt(Name()) == 1;
}

void MoveItemData::Unlock() const {
    SavedData::SetInt(Name(), 1);
}

}  // namespace game::inline room
