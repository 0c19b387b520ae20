#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/babies/BaseBabyBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/SavedDataHelper.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/room/care/ItemFoodBox.h"
#include "game/room/care/ItemMilkBottle.h"
#include "game/room/care/TrashBehaviour.h"
#include "game/room/care/TrashController.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class CareTest : public GameTest {
protected:
    static std::vector<TrashData> SavedTrash() { return SavedDataHelper::GetFromJson<TrashList>("TrashList").list; }
    static size_t PiecesOnTheFloor() { return Object::FindComponents<TrashBehaviour>().size(); }

    void PickUp(const Component& item, Vec2 to) {
        InputFeed::FingerDown(0, item.Owner().Position());
        RunFrames(2);
        InputFeed::FingerMove(0, to);
        RunFrames(2);
    }
};

TEST_F(CareTest, FoodScrollsTheRoomNearAnEdgeAndGoesHomeWhenTheAppIsPaused) {
    Enter(Scenes::Room, {{"SmallBlue", "3"}});
    RunSeconds(1);
    auto& food = The<ItemFoodBox>();
    const Vec3 slot = food.Owner().Position();
    const Object& camera = Camera::Main()->Owner();

    PickUp(food, {64, 600});
    for (const auto& [x, speed] : {std::pair{64.f, 0.f}, {32, -8}, {1280, 16}}) {
        InputFeed::FingerMove(0, {x, 600});
        RunFrames();
        const float from = camera.Position().x;
        RunSeconds(0.1);
        EXPECT_NEAR(camera.Position().x - from, speed * 0.1, 0.01) << x;
    }

    food.OnAppPause(true);
    RunSeconds(1.1);
    EXPECT_EQ(food.State(), ItemState::None);
    EXPECT_NEAR(glm::distance(food.Owner().Position(), slot), 0, 0.01);
}

TEST_F(CareTest, TheBottleFindsTheHungryOneOfTwoEvenWithAnotherFingerResting) {
    Enter(Scenes::Room, HungryNewborn({{"Tutorial_show_milk_bottle", "1"}}));
    AnimalController::SpawnAnimal(UnicornTypes::TallEmo, false, AnimalController::NEXT_FREE_SLOT, false);
    const auto babies = AnimalController::BabyAnimals();
    babies[1]->Owner().SetPosition(babies[0]->Position() + Vec3(1, 0, -1));
    RunSeconds(1);

    const Vec2 between = Camera::Main()->WorldToScreen(babies[0]->Position() + Vec3(0.5f, 1, 0));
    PickUp(The<ItemMilkBottle>(), between);
    InputFeed::FingerDown(1, {640, 700});
    InputFeed::FingerUp(0, between);
    RunFrames(2);
    EXPECT_EQ(babies[0]->Status(), AnimalBabyStatus::Eat);
}

// The first egg hatches near the right of the first view, and its newborn waits there for the bottle: at every shape
// the bottle, on its tray in the corner, and the newborn are both seen whole, apart.
TEST_F(CareTest, TheBottleAndTheFirstNewbornAreSeenApartAtEveryShape) {
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)}) {
        Screen::SetSize(size.x, size.y);
        // As on the first day: the fairy greets, and her flight takes the camera.
        Enter(Scenes::Room, FairyToGreet());
        RunSeconds(3);
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        ASSERT_EQ(AnimalController::BabyAnimals().size(), 1u) << where;
        BaseBabyBehaviour& baby = *AnimalController::BabyAnimals().at(0);
        for (int wait = 0; wait < 100 && SavedData::GetInt("babyState0") != 2; ++wait) RunSeconds(0.1);
        // Tapped until it cracks open; the bottle comes a while later.
        for (int tap = 0; tap < 6 && SavedData::GetInt("Tutorial_show_milk_bottle") == 0; ++tap) {
            const Vec2 egg = DrawnOnScreen(baby.Owner()).Center();
            InputFeed::FingerDown(0, egg);
            RunFrames(3);
            InputFeed::FingerUp(0, egg);
            RunSeconds(0.5);
        }
        RunSeconds(6);
        ASSERT_EQ(SavedData::GetInt("Tutorial_show_milk_bottle"), 1) << "the bottle is shown " << where;
        const Rect bottle = The<ItemMilkBottle>().Owner().RequireComponent<RectTransform>().ScreenRect();
        const Rect newborn = DrawnOnScreen(baby.Owner());
        const Rect screen{{0, 0}, size};
        EXPECT_FALSE(bottle.Overlaps(newborn)) << where;
        EXPECT_EQ(screen.Intersection(newborn).Size(), newborn.Size()) << where;
        EXPECT_EQ(screen.Intersection(bottle).Size(), bottle.Size()) << where;
    }
}

TEST_F(CareTest, TrashBuildsUpWhileThePlayerIsAway) {
    struct Case {
        int adults, secondsAway, saved;
        size_t expected;
    };
    for (const Case c :
         {Case{0, 9000, 0, 0}, {1, 295, 0, 0}, {1, 9000, 0, 5}, {2, 1205, 3, 8}, {5, 3600, 0, 13}, {2, -9000, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} adults, {} s", c.adults, c.secondsAway));
        SavedData::Clear();
        for (int i = 0; i < c.adults; ++i) SavedData::SetInt(KindKey(AllKinds()[i]), 3);
        SavedData::SetInt("BackstageVisited", 1);
        SavedData::SetString("LastTime", WallClock::Now().Format(PlayerDataManager::LAST_TIME_PATTERN));
        SavedDataHelper::SetAsJson("TrashList", TrashList{std::vector<TrashData>(c.saved, {.room = RoomType::Arcade})});
        Restart(c.secondsAway);
        Enter(Scenes::Room);

        // A piece that falls on a stretch that is kept clear is lost, so there may be fewer.
        const std::vector<TrashData> list = SavedTrash();
        EXPECT_LE(list.size(), c.expected);
        EXPECT_GE(list.size(), (c.expected + c.saved + 1) / 2);
        EXPECT_EQ(PiecesOnTheFloor(), list.size() - c.saved);
        for (const TrashData& piece : list) {
            EXPECT_TRUE(piece.x > -BaseRoomController::RoomWidthLeft() &&
                        piece.x < BaseRoomController::RoomWidthRight());
            EXPECT_TRUE(piece.type != TrashData::COIN_TRASH_INDEX && piece.type != 7);
        }
        Restart();
    }
}

TEST_F(CareTest, TrashThatCannotBeShownIsKeptAndUnreadableTrashIsNone) {
    Enter(Scenes::Room, {{"TrashList", R"({"list":[{"x":1,"type":200},{"x":35,"type":1},{"x":2,"type":3}]})"}});
    EXPECT_EQ(PiecesOnTheFloor(), 1);

    // A second controller neither replaces the list nor unseats the first.
    Make("{template: room/care/trash}");
    RunFrames(2);
    TrashController::CreateRandomTrash({3, 0, 0});
    TrashController::CreateRandomTrash({35, 0, 0});
    EXPECT_EQ(SavedTrash().size(), 4);

    Restart();
    Enter(Scenes::Room, {{"TrashList", "{nonsense"}});
    EXPECT_EQ(PiecesOnTheFloor(), 0);
}

// Litter left beyond where a narrower screen's walls stand comes in with them, but not into the stretch of floor kept
// clear in front of the ball pit.
TEST_F(CareTest, TrashBroughtInFromBeyondTheWallsKeepsOffTheFloorKeptClear) {
    Screen::SetSize(1024, 768);
    // The gift takes the room's right end to where its floor ends in front of the ball pit.
    Enter(Scenes::Room,
          {{"GiftList", R"({"list":[{"x":30,"z":-3.5,"type":0,"coinAmount":30,"giftIndex":0}]})"},
           {"TrashList", R"({"list":[{"x":-40,"z":-2,"type":1,"room":1},{"x":40,"z":-2,"type":1,"room":1}]})"}});
    const float floorEnd = BaseRoomController::RoomWidthRight() - 1;
    ASSERT_GT(floorEnd, 32);
    ASSERT_LT(floorEnd, 38);
    const std::vector<TrashBehaviour*> pieces = Object::FindComponents<TrashBehaviour>();
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_FLOAT_EQ(pieces[0]->Owner().Position().x, 1 - BaseRoomController::RoomWidthLeft());
    EXPECT_EQ(SavedTrash().size(), 2);
}

// A poop lies a step behind the creature that made it: a finger on the creature where the poop shows behind it lifts
// the creature and leaves the poop, and a finger on the poop where nothing stands in front of it cleans it up.
TEST_F(CareTest, APoopLiesBehindItsCreatureWhichAFingerThereStillLifts) {
    Enter(Scenes::Room, {{"SmallBlue", "3"}, {"LastTime", "03/05/2026 14:00:00"}});
    RunSeconds(1);
    auto& adult = The<BaseAnimalBehaviour>();
    TrashController::CreateTrashPoop(adult.Position());
    RunSeconds(1.1);
    auto& poop = The<TrashBehaviour>();
    const Vec3 lies = poop.Owner().Position();
    for (const Drawable* drawn : poop.Owner().GetComponentsInChildren<Drawable>())
        EXPECT_FLOAT_EQ(drawn->Owner().Position().z, lies.z);

    const Vec2 onThePoop = Camera::Main()->WorldToScreen(lies + Vec3(0, 0.4f, 0));
    const float front = lies.z - 1.05f;
    adult.SetPosition({lies.x, RoomRestrictions::GetYFromZ(front), front});
    InputFeed::FingerDown(0, onThePoop);
    RunFrames(2);
    EXPECT_EQ(adult.State(), AnimalState::Dragging);
    EXPECT_EQ(PiecesOnTheFloor(), 1);
    InputFeed::FingerMove(0, onThePoop + Vec2(400, 0));
    RunFrames(2);
    InputFeed::FingerUp(0, onThePoop + Vec2(400, 0));
    RunSeconds(2);

    adult.SetPosition({lies.x + 8, RoomRestrictions::GetYFromZ(front), front});
    InputFeed::FingerDown(0, onThePoop);
    RunFrames(3);
    InputFeed::FingerUp(0, onThePoop);
    RunFrames(2);
    EXPECT_EQ(PiecesOnTheFloor(), 0);
    EXPECT_TRUE(SavedTrash().empty());
}

}  // namespace
}  // namespace tests
