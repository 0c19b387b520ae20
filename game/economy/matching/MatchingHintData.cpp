/*
 * Matches pairs against the recipe list and picks the recipe to hint at. Nothing is cached: the
 * hint questions read the player's creatures afresh from PlayerDataManager, so answers change as
 * creatures are gained. TryMatch ignores ownership, and leaves it to its caller to refuse a result
 * already owned.
 */
#include "game/economy/matching/MatchingHintData.h"

#include "game/frame/progress/PlayerDataManager.h"

namespace game::inline economy {
namespace {

constexpr int NOT_OWNED = -1;
constexpr int ADULT = 3;

int Score(UnicornTypes parent) {
    switch (PlayerDataManager::GetAnimalLifeType(parent)) {
        case AnimalLifeTypes::Egg: return 1;
        case AnimalLifeTypes::Newborn:
        case AnimalLifeTypes::Baby: return 2;
        case AnimalLifeTypes::Adult: return ADULT;
        default: return NOT_OWNED;
    }
}

/// Owning both parents counts double.
int Priority(const AnimalCombination& recipe) {
    // Two adults give (3 + 3) * 2 = 12, two eggs 4, an adult with an unowned parent 3 - 1 = 2. So
    // any pair owned in full beats any that is not.
    const int first = Score(recipe.type1), second = Score(recipe.type2);
    return (first + second) * (first != NOT_OWNED && second != NOT_OWNED ? 2 : 1);
}

bool IsOpen(const AnimalCombination& recipe) {
    return !PlayerDataManager::AnimalExists(recipe.resultType);
}

}  // namespace

UnicornTypes MatchingHintData::TryMatch(UnicornTypes first, UnicornTypes second) const {
    for (const AnimalCombination& recipe : recipes) {
        if (std::minmax(recipe.type1, recipe.type2) == std::minmax(first, second)) return recipe.resultType;
    }
    return UnicornTypes::None;
}

std::optional<AnimalCombination> MatchingHintData::BestHint() const {
    std::optional<AnimalCombination> best;
    for (const AnimalCombination& recipe : recipes) {
        // Strictly greater, so the earlier recipe wins a tie.
        if (IsOpen(recipe) && (!best || Priority(recipe) > Priority(*best))) best = recipe;
    }
    return best;
}

bool MatchingHintData::HasOpenRecipeWithAdults(int count) const {
    return std::ranges::any_of(recipes, [count](const AnimalCombination& recipe) {
        // Each comparison adds 0 or 1, which gives the number of adult parents.
        return IsOpen(recipe) && (Score(recipe.type1) == ADULT) + (Score(recipe.type2) == ADULT) >= count;
    });
}

}  // namespace game::inline economy
