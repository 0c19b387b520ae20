#pragma once

#include <optional>

#include "engine/core/Global.h"
#include "game/creatures/AnimalData.h"

namespace game::inline creatures {

struct AnimalSelectionData {
    static AnimalSelectionData Of(UnicornTypes kind) {
        return {kind, AnimalData::GetUnicornCategoryFromUnicornType(kind)};
    }

    UnicornTypes selectedUnicornType = UnicornTypes::None;
    UnicornCategory selectedUnicornCategory = UnicornCategory::Null;
};

/// The creature that the player has taken to an activity. It is remembered until a room has loaded it again.
class AnimalSelection {
public:
    static void SetSelectedAnimal(const AnimalSelectionData& animal) { Global<State>().selected = animal; }
    static std::optional<AnimalSelectionData> TryGetSelectedAnimal() { return Global<State>().selected; }
    static void ClearSelectedAnimal() { Global<State>().selected.reset(); }

private:
    struct State {
        std::optional<AnimalSelectionData> selected;
    };
};

}  // namespace game::inline creatures
