/*
 * Checks which toy a gift carries at a given level and how the cheats unlock toys, reading results
 * from saved unlock keys and from the names of root objects.
 */
#include "game/room/display/ToyCheats.h"
#include "tests/game/room/ToysFixture.h"

namespace tests {

namespace {

TEST_F(Toys, AGiftCarriesTheFirstLockedToyFromItsLevelOn) {
    EnterRoom({{"SortedItemUnlocked0", "1"}, {"SortedItemUnlocked1", "1"}, {"SortedItemUnlocked17", "1"}});
    const auto carried = [](int level) {
        const Object* const place = Display().GetDisplayItemByLevel(level);
        // A level without a place also yields -1, so the table below cannot tell it from an index
        // of -1.
        return place ? Display().GetToyGiftIndexByItem(*place) : -1;
    };
    // With 0, 1 and 17 unlocked, level 0 skips ahead to 2, while 16 is itself still locked.
    for (const auto [level, toy] : {std::pair{0, 2}, {2, 2}, {16, 16}, {17, -1}, {18, -1}, {255, -1}, {-1, -1}}) {
        EXPECT_EQ(carried(level), toy) << level;
    }
    // Every toy shown stands left of the middle, so the room's right end stays at 0.
    EXPECT_EQ(Display().GetMinMax(), Vec2(-68, 0));

    // Toy 0 is already out, so unlocking it again must not add a second one.
    Display().UnlockItem(0);
    EXPECT_EQ(std::ranges::count(Object::Roots(), "Trampoline", &Object::Name), 1);
}

TEST_F(Toys, TheCheatsGiveTheToysInOrderAndNothingWithoutADisplay) {
    ToyCheats& lost = Make("components: [ToyCheats]").RequireComponent<ToyCheats>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Items display not found")));
    lost.UnlockNextGift();
    lost.UnlockAllGifts();
    EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(0)), 0);

    EnterRoom();
    ToyCheats& cheats = The<ToyCheats>();
    for (int press = 0; press < 3; ++press) cheats.UnlockNextGift();
    for (const auto [level, toy] : {std::pair{0, "Trampoline"}, {1, "Piano"}, {2, "BubbleMachine"}}) {
        EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(level)), 1) << level;
        EXPECT_EQ(std::ranges::count(Object::Roots(), toy, &Object::Name), 1) << toy;
    }
    // Three presses stop at level 2: each gives one toy.
    EXPECT_EQ(SavedData::GetInt(ItemsDisplayBase::UnlockKey(3)), 0);
}

}  // namespace
}  // namespace tests
