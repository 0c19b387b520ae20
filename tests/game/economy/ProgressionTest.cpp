// Walks the economy's data from a new player to one who has everything.

#include <set>

#include "game/economy/KindCatalogue.h"
#include "game/economy/UnlockConditionsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using ProgressionTest = GameTest;
using Adults = std::set<UnicornTypes>;

// A lock is either a number of adults or one particular adult. Only a count rule is answered from
// the size, so a rule of another lock type must have its unicornData set. TryGetCondition has to
// find a rule for each feature asked about, as its result is dereferenced unchecked.
bool IsOpen(UnlockCondition feature, const Adults& adults) {
    const UnlockConditionData& rule = *UnlockConditionsManager::TryGetCondition(feature);
    if (rule.defaultLock == UnlockConditionLockType::AnimalCount) return std::ssize(adults) >= rule.unicornCount;
    return adults.contains(rule.unicornData->unicornType);
}

// Looks at locks alone and leaves the price to the caller. A matched kind needs all its parents
// among the adults, and an unlock type without a case here counts as open from the start.
bool CanGet(const UnicornSpawnData& kind, const Adults& adults, bool playsBasketball) {
    const auto has = [&](UnicornTypes other) { return adults.contains(other); };
    switch (kind.UnlockType()) {
        case UnicornUnlockType::Matching: return std::ranges::all_of(*kind.parents, has);
        case UnicornUnlockType::Portal: return std::ranges::all_of(KindCatalogue::PortalKeys(), has);
        // The first visit's tutorial needs two friends beside the key.
        case UnicornUnlockType::ArcadeRoom: return has(KindCatalogue::ArcadeKey()) && adults.size() >= 3;
        case UnicornUnlockType::Basketball: return playsBasketball && IsOpen(UnlockCondition::Basketball, adults);
        default: return true;
    }
}

/// A key that lay behind its own lock, or a circle of recipes, would be missing from this.
Adults Reachable(bool playsBasketball) {
    Adults adults;
    // Runs passes until one adds nothing: std::exchange reads the flag and clears it for the
    // coming pass. A kind listed before its parents is therefore picked up a pass later, and the
    // order of the catalogue doesn't matter. The set only grows, so the loop ends.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const UnicornSpawnData& kind : KindCatalogue::Kinds()) {
            if (CanGet(kind, adults, playsBasketball)) grew |= adults.insert(kind.unicornType).second;
        }
    }
    return adults;
}

TEST_F(ProgressionTest, EveryKindCanBeReached) {
    const Adults adults = Reachable(true);
    for (const UnicornTypes kind : AllKinds()) EXPECT_TRUE(adults.contains(kind)) << KindKey(kind);
}

TEST_F(ProgressionTest, EveryFeatureOpensWithTheJumperAsTheOnlyMinigame) {
    // Kinds won at basketball stay out of this set, so no feature may depend on one of them,
    // directly or through a recipe.
    const Adults adults = Reachable(false);
    EXPECT_TRUE(adults.contains(KindCatalogue::ArcadeKey()));
    for (const auto& [feature, name] : ENUM_MEMBERS<UnlockCondition>) EXPECT_TRUE(IsOpen(feature, adults)) << name;
}

TEST_F(ProgressionTest, ADailyVisitPaysForANewEggEveryDayUntilAllAreBoughtOrMatched) {
    // The least that a day brings: a box of coins and a night's trash, with no game played and no coins as a gift.
    const auto income = [](int day, int adults) {
        constexpr std::array DAILY_BONUS{10, 15, 20, 25, 30, 40, 50};
        const int bonus = day <= std::ssize(DAILY_BONUS) ? DAILY_BONUS[day - 1] : 0;
        // Day 1 brings 10. Day 2 with three adults brings 15 + 10 + min(11, 9) = 34. From day 8
        // the bonus is 0, so ten adults bring 10 + min(18, 30) = 28.
        return day == 1 ? bonus : bonus + 10 + std::min(adults + 8, 3 * adults);
    };
    const auto& kinds = KindCatalogue::Kinds();
    const auto isForSale = [](const UnicornSpawnData& kind) { return kind.CanPurchase() || kind.parents; };

    Adults adults{KindCatalogue::KindFrom(UnicornUnlockType::Start),
                  KindCatalogue::KindFrom(UnicornUnlockType::FreeGift)};
    int coins = 0;
    // One kind is bought a day, so there are as many days as kinds for sale.
    for (int day = 1; day <= std::ranges::count_if(kinds, isForSale); ++day) {
        coins += income(day, static_cast<int>(adults.size()));
        // Takes the first kind in catalogue order that can be paid for, not the cheapest, and
        // carries the change over to the next day. A matched kind costs its price too.
        const auto next = std::ranges::find_if(kinds, [&](const UnicornSpawnData& kind) {
            return isForSale(kind) && !adults.contains(kind.unicornType) && kind.price <= coins &&
                   CanGet(kind, adults, false);
        });
        ASSERT_NE(next, kinds.end()) << "nothing new on day " << day << " with " << coins << " coins";
        coins -= next->price;
        // The egg counts as an adult from the next day, both for income and as a key or parent.
        adults.insert(next->unicornType);
    }
}

TEST_F(ProgressionTest, EachLockHasItsOwnKeyAndTheShopMarksIt) {
    const UnicornTypes hairKey =
        UnlockConditionsManager::TryGetCondition(UnlockCondition::HairColoring)->unicornData->unicornType;
    const auto [portalKey1, portalKey2] = KindCatalogue::PortalKeys();
    // The set drops duplicates, so a size below four means that two locks share a key.
    const std::set keys{portalKey1, portalKey2, KindCatalogue::ArcadeKey(), hairKey};
    EXPECT_EQ(keys.size(), 4u) << "one adult would open two locks";

    const auto marked = [](KeyType key) {
        return std::ranges::count(KindCatalogue::Kinds(), key, &UnicornSpawnData::keyType);
    };
    // The count and the check below work together: one kind bears the mark, and it is the one that
    // the lock asks for.
    EXPECT_EQ(marked(KeyType::HairColoring), 1);
    EXPECT_EQ(UnicornSpawnData::Of(hairKey).keyType, KeyType::HairColoring);
}

TEST_F(ProgressionTest, EveryKindHasAnEggAndAnAdultPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const UnicornTypes kind : AllKinds()) {
        const UnicornSpawnData& data = UnicornSpawnData::Of(kind);
        for (const Picture& picture : {data.Egg(), data.GrownUp()}) {
            EXPECT_GT(picture.InkBounds().max.x, picture.InkBounds().min.x) << picture.Name();
            pictures.insert(picture.Name());
        }
    }
    // Names are gathered in a set, so an egg or adult picture used twice leaves fewer than two per
    // kind.
    EXPECT_EQ(pictures.size(), 2 * AllKinds().size());
}

}  // namespace
}  // namespace tests
