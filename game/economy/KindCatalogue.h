#pragma once

#include <array>
#include <vector>

#include "game/creatures/AnimalCombination.h"
#include "game/economy/UnicornSpawnData.h"

namespace game::inline economy {

/// What each kind costs or comes from, and what it opens: `economy/kinds.data.yaml`.
class KindCatalogue {
public:
    /// In the order of the shop.
    static const std::vector<UnicornSpawnData>& Kinds();
    /// The matching machine's, those that its hints prefer first.
    static std::vector<AnimalCombination> Recipes();

    /// The two adults that open the portal.
    static std::array<UnicornTypes, 2> PortalKeys();
    /// The egg that is won in the portal.
    static UnicornTypes PortalEgg();
    /// The adult that opens the arcade room.
    static UnicornTypes ArcadeKey();
    /// The kind that comes from this source; throws unless there is exactly one.
    static UnicornTypes KindFrom(UnicornUnlockType source);

    /// Throws unless every kind is listed once with its pictures, every lock has its keys and no recipe is ambiguous.
    static void CheckContent();
};

}  // namespace game::inline economy
