/*
 * Looks up formations by name, and makes up routines from the moves whose saved flag is 1. A move
 * is an index: its family's place times 5, plus its number. GetSequence calls GetUnlockedDanceMove
 * once for every step of the routine.
 */
#include "game/room/dancing/DancingManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

namespace {

constexpr int SHORTEST_SEQUENCE = 6;
constexpr int LONGEST_SEQUENCE = 11;

}  // namespace

void DancingFormation::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("positions", positions);
}

const DancingFormation* DancingManager::GetSpecificFormation(std::string_view name) {
    if (!Instance()) return nullptr;
    const auto& formations = Instance()->formations;
    const auto found = std::ranges::find(formations, name, &DancingFormation::name);
    // The pointer leads into the manager's own vector, so it must not be kept for longer than the
    // manager lives.
    return found == formations.end() ? nullptr : &*found;
}

int DancingManager::GetUnlockedDanceMove(bool walks, bool jumps, bool stays) {
    const std::array wanted{walks, jumps, stays};
    std::vector<int> owned;
    for (int family = 0; family < std::ssize(MOVE_FAMILIES); ++family) {
        for (int number = 0; wanted[family] && number < MOVES_PER_FAMILY; ++number) {
            // The key joins family and number: "Jump2" belongs to index 1 * 5 + 2 = 7.
            if (SavedData::GetInt(fmt::format("{}{}", MOVE_FAMILIES[family], number)) == 1)
                owned.push_back(family * MOVES_PER_FAMILY + number);
        }
    }
    // The fallback 0 is also the index of "Walk0".
    return owned.empty() ? 0 : Random::Pick(owned);
}

std::vector<int> DancingManager::GetSequence() {
    // The upper bound is exclusive, hence the added 1.
    std::vector<int> moves(Random::Range(SHORTEST_SEQUENCE, LONGEST_SEQUENCE + 1));
    for (size_t i = 0; i < moves.size(); ++i) {
        // In a routine of 6, steps 0 and 5 draw from the jumps alone, and 1 to 4 from all three
        // families.
        const bool inside = i > 0 && i + 1 < moves.size();
        moves[i] = GetUnlockedDanceMove(inside, true, inside);
    }
    return moves;
}

void DancingManager::Describe(Fields& fields) {
    fields.Required("formations", formations);
    fields.Optional("unlockAll", unlockAll);
}

void DancingManager::OnStarted() {
    if (!unlockAll) return;
    for (const DancingFormation& formation : formations) SavedData::SetInt("Formation" + formation.name, 1);
}

}  // namespace game::inline room
