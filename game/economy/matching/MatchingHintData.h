#pragma once

#include <optional>
#include <vector>

#include "game/creatures/AnimalCombination.h"

namespace game::inline economy {

/// The matching machine's recipes, in the order that hints prefer them, read against the player's creatures.
/// A recipe is open for as long as the player does not own its result.
class MatchingHintData {
public:
    explicit MatchingHintData(std::vector<AnimalCombination> recipes) : recipes(std::move(recipes)) {}

    /// What two kinds make, in either order; `None` for nothing.
    UnicornTypes TryMatch(UnicornTypes first, UnicornTypes second) const;
    /// The open recipe that the player is closest to.
    std::optional<AnimalCombination> BestHint() const;
    /// Whether an open recipe has both of its parents adult.
    bool CanMatch() const { return HasOpenRecipeWithAdults(2); }
    /// The same for at least one parent.
    bool CanMatchOptional() const { return HasOpenRecipeWithAdults(1); }

private:
    bool HasOpenRecipeWithAdults(int count) const;

    std::vector<AnimalCombination> recipes;
};

}  // namespace game::inline economy
