#pragma once

#include "engine/content/Fields.h"
#include "game/creatures/AnimalData.h"

namespace game::inline creatures {

/// A recipe of the matching machine: two kinds, and the kind that they give.
struct AnimalCombination {
    void Describe(Fields& fields) {
        fields.Required("type1", type1);
        fields.Required("type2", type2);
        fields.Required("resultType", resultType);
    }

    UnicornTypes type1 = UnicornTypes::None;
    UnicornTypes type2 = UnicornTypes::None;
    UnicornTypes resultType = UnicornTypes::None;
};

}  // namespace game::inline creatures
