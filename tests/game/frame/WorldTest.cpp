/*
 * Checks how the room's world is built from saved data and how it writes back: the gift list, the
 * room's width, the last moment of play and the tutorial. Tests put values into the save, enter a
 * scene or restart with some time away, and read the World instance or the stored text. The order
 * matters, since the world takes its list as the room is entered.
 */
#include "game/frame/rooms/World.h"

#include "engine/render/Camera.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/scenery/WorldCoin.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class WorldTest : public GameTest {
protected:
    // Refers into the present World instance, so it has to be called afresh after a change of
    // scene or a restart.
    static std::vector<GiftData>& Gifts() { return World::Instance()->listGifts.list; }

    static void LeaveFor(Scenes scene) {
        BaseRoomController::ChangeScene(scene, false);
        RunSeconds(1.2);
        // In a helper, a failed assertion leaves only the helper; the calling test goes on to its
        // next line.
        ASSERT_EQ(ActiveScene(), scene);
    }
};

// One step short of the span earns nothing, and the span itself earns the box. Twice the span,
// with the first box still unopened, must not add another.
TEST_F(WorldTest, AnHourAwayEarnsOneBoxOfCoins) {
    Enter(Scenes::Room);
    EXPECT_THAT(Gifts(), testing::IsEmpty()) << "on the first launch";

    Restart(World::COIN_REWARD_AFTER_TIME - 1);
    Enter(Scenes::Room);
    EXPECT_THAT(Gifts(), testing::IsEmpty());

    Restart(World::COIN_REWARD_AFTER_TIME);
    Enter(Scenes::Room);
    const std::string oneBox = R"({"list":[{"x":-7.0,"z":-4.0,"type":0,"coinAmount":10,"giftIndex":255}]})";
    EXPECT_EQ(SavedData::GetJSON("GiftList"), oneBox);

    // The box counts even if its flag has been lost.
    Restart(2 * World::COIN_REWARD_AFTER_TIME);
    Enter(Scenes::Room, {{"CoinGiftActive", "0"}});
    EXPECT_EQ(SavedData::GetJSON("GiftList"), oneBox);
    EXPECT_TRUE(GiftList::CoinGiftActive());
}

TEST_F(WorldTest, SavedGiftsStandOnTheFloorAndWidenTheRoom) {
    GiftList::Append({.x = -25, .z = -4, .coinAmount = 5, .giftIndex = 255});
    GiftList::Append({.x = 3, .z = 9, .type = GiftboxType::ClothesRack, .giftIndex = 255});
    GiftList::Append({.x = 1, .z = 1, .type = GiftboxType::DanceFloor});
    Enter(Scenes::Room, {{"DanceFloorSpawned", "1"}});

    // An assertion, since the entries are read by index below.
    ASSERT_EQ(Gifts().size(), 3u);
    EXPECT_NEAR(Gifts()[0].box->Position().y, -1.455869f, 1e-4);
    EXPECT_NEAR(Gifts()[1].box->Position().y, 1.5f, 1e-4) << "too far back";
    EXPECT_FALSE(Gifts()[2].box) << "the dance floor is there already";
    // A 16:9 screen sees more across than 16:10, and the room's ends widen by that much.
    const float beyond = CameraMovement::Instance()->WidthBeyondLeast();
    EXPECT_NEAR(beyond, 12 * (16.f / 9 - 1.6f), 1e-4);
    // The room reaches 6 units past its furthest gift: the one at -25 gives 31, and extending to
    // -40 gives 46, each with the extra width of the screen added.
    EXPECT_FLOAT_EQ(BaseRoomController::RoomWidthLeft(), 31 + beyond);
    EXPECT_FLOAT_EQ(World::Instance()->GetLeftWallPos().x, -30 - beyond);

    World::Instance()->ExtendRoomWidth(-40);
    EXPECT_FLOAT_EQ(BaseRoomController::RoomWidthLeft(), 46 + beyond);

    World::Instance()->RemoveGift(*Gifts()[0].box);
    EXPECT_EQ(GiftList::Load().list.size(), 2u);
    // Removal is saved at once and the later entries move up, so the clothes rack takes the first
    // place.
    EXPECT_EQ(GiftList::Load().list[0].type, GiftboxType::ClothesRack);
}

TEST_F(WorldTest, AnUnreadableGiftListIsEmpty) {
    SavedData::SetJSON("GiftList", R"({"list":[{"x":)");
    Enter(Scenes::Room);
    EXPECT_THAT(Gifts(), testing::IsEmpty());
}

TEST_F(WorldTest, TheTitleLeavesTheLastMomentOfPlayAlone) {
    const std::string yesterday = "03/04/2026 10:00:00";
    Enter(Scenes::Intro, {{"LastTime", yesterday}});
    RunSeconds(3);

    std::optional<DateTime> seenByTheRoom;
    // The time is caught as the scene loads, because the room soon writes its own: two seconds
    // later the save already holds the day of the test.
    const auto watch = SceneManager::OnSceneLoaded().Subscribe(
        [&](const SceneInfo&) { seenByTheRoom = PlayerDataManager::LastTime(); });
    EXPECT_EQ(SavedData::GetString("LastTime"), yesterday);
    LeaveFor(Scenes::Room);
    EXPECT_EQ(seenByTheRoom, DateTime(2026, 3, 4, 10));

    RunSeconds(2);
    EXPECT_THAT(SavedData::GetString("LastTime"), testing::StartsWith("03/05/2026 14:00:0"));
}

TEST_F(WorldTest, TutorialModeLastsThroughTheFirstVisitOnly) {
    Enter(Scenes::Intro, {{"dailyBonusIndex", "1"}, {"dailyBonusDate", "03/05/2026 09:00:00"}});
    World::Instance()->StartGame();
    LeaveFor(Scenes::Room);
    EXPECT_TRUE(BaseRoomController::TutorialMode());

    // The second visit takes the same path as the first, so only what the first one left behind
    // can turn the tutorial off.
    LeaveFor(Scenes::Intro);
    World::Instance()->StartGame();
    LeaveFor(Scenes::Room);
    EXPECT_FALSE(BaseRoomController::TutorialMode());
}

TEST_F(WorldTest, AScreenElementFindsWhatStandsBelowIt) {
    Enter(Scenes::Room);
    const Object& sign = Make("{position: [3, 7.5], components: {BoxCollider2D: {size: [1, 1]}}}");
    RunFrames();
    // The sign is one unit wide around x = 3, so 2.7 lies inside its left edge at 2.5. The other
    // element stands 40 pixels further left and misses it.
    const Vec2 pixel = Camera::Main()->WorldToScreen({2.7f, 7.5f, 0});
    const Object& over = Make(fmt::format("{{position: [{}, {}], scale: 0.2}}", pixel.x, pixel.y));
    const Object& beside = Make(fmt::format("{{position: [{}, {}], scale: 0.2}}", pixel.x - 40, pixel.y));
    EXPECT_EQ(World::GetOverlapBoxObj(over), &sign);
    EXPECT_EQ(World::GetOverlapBoxObj(beside), nullptr);
}

TEST_F(WorldTest, ThrownCoinsLandInsideTheRoomAndCollectThemselves) {
    Enter(Scenes::Room);
    // Thrown only 3 units from the right end, so coins that scatter freely would land beyond the
    // wall.
    World::Instance()->SpawnCoins(30, {BaseRoomController::RoomWidthRight() - 3, 1, 2});
    RunSeconds(1);
    const auto coins = Object::FindComponents<WorldCoin>();
    EXPECT_EQ(coins.size(), 30u);
    for (const WorldCoin* coin : coins) EXPECT_LT(coin->Owner().Position().x, BaseRoomController::RoomWidthRight());

    RunSeconds(9);
    EXPECT_THAT(Object::FindComponents<WorldCoin>(), testing::IsEmpty());
}

}  // namespace
}  // namespace tests
