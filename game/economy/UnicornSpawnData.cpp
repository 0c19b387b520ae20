/*
 * Finds a kind's entry in the catalogue, by enum value or by the key that content writes, and
 * describes the fields such an entry is read from. Both lookups scan the list from the front and
 * throw if nothing matches, so a caller never has to handle an empty result.
 */
#include "game/economy/UnicornSpawnData.h"

#include <algorithm>

#include "game/economy/KindCatalogue.h"

namespace game::inline economy {

const UnicornSpawnData& UnicornSpawnData::Of(UnicornTypes kind) {
    const auto& kinds = KindCatalogue::Kinds();
    const auto found = std::ranges::find(kinds, kind, &UnicornSpawnData::unicornType);
    if (found == kinds.end()) throw ContentError(fmt::format("the catalogue has no kind {}", KindKey(kind)));
    return *found;
}

UnicornSpawnData UnicornSpawnData::Load(const std::string& kindName) {
    for (const UnicornSpawnData& data : KindCatalogue::Kinds()) {
        if (KindKey(data.unicornType) == kindName) return data;
    }
    throw ContentError(fmt::format("the catalogue has no kind {}", kindName));
}

void UnicornSpawnData::Describe(Fields& fields) {
    fields.Required("unicornType", unicornType);
    fields.Optional("price", price);
    fields.Optional("parents", parents);
    // Counts only for a kind without `parents`: with them, `UnlockType` answers Matching whatever
    // stands here.
    fields.Optional("source", source);
    fields.Optional("keyType", keyType);
}

}  // namespace game::inline economy
