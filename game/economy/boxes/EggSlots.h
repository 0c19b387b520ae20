#pragma once

#include <initializer_list>
#include <string_view>

#include "game/creatures/AnimalData.h"

namespace engine::inline rig {
class Rig;
}

namespace game::inline economy {

/// A place in a rig where a placeholder stands for the egg of some kind.
struct EggSlot {
    std::string_view slot;
    std::string_view placeholder;
    UnicornTypes kind;
};

/// Dresses the rig, over its default skin, in one that shows these eggs.
void ShowEggs(Rig& rig, std::initializer_list<EggSlot> eggs);

}  // namespace game::inline economy
