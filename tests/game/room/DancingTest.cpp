/*
 * Checks how dance moves are numbered and drawn, which shop items have formations, and how coming
 * back to the room with a reward makes the adults dance. The dance tests write their adults into
 * the save, create a reward, enter the room and let time pass before they look at the result.
 */
#include "engine/render/Camera.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/minigames/dancing/Reward.h"
#include "game/room/dancing/DancingManager.h"
#include "game/room/dancing/ForceDance.h"
#include "game/room/dancing/MoveItemData.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

class DancingTest : public WidgetTest {
protected:
    // The reward object is created before the room is entered, so it has to outlast the change of
    // scene. A second later it must be gone, which shows that the room has used it up.
    static void ComeBackWith(const std::string& itemName) {
        Object::Create("Reward").AddComponent<Reward>().SetReward({itemName, "Prize"});
        Enter(Scenes::Room);
        RunSeconds(1);
        EXPECT_FALSE(Reward::Instance());
    }

    // Numbers follow the order of the list: with SmallBlue and SmallMint, SmallMintNumber is saved
    // as 1. They all start at x -6, so a line-up seen later comes from the dance, not from the
    // save.
    static void Own(std::initializer_list<const char*> adults) {
        for (int id = 0; const std::string kind : adults)
            Save({{kind, "3"}, {kind + "Number", std::to_string(id++)}, {kind + "x", "-6"}, {kind + "z", "0"}});
    }
};

TEST_F(DancingTest, MovesAreKnownByTheirDanceIndexAndDrawnFromThoseOwned) {
    // The kinds start five apart: Jump0 is 5 + 0 and Stay3 is 10 + 3. A formation's name gives 0.
    for (const auto& [name, index] : {std::pair{"Walk2", 2}, {"Jump0", 5}, {"Stay3", 13}, {"FormationX", 0}})
        EXPECT_EQ(ConvertToDanceMoveIndex(name), index) << name;

    Save({{"Jump2", "1"}, {"Stay4", "1"}});
    EXPECT_EQ(DancingManager::GetUnlockedDanceMove(true, false, false), 0);
    EXPECT_EQ(DancingManager::GetUnlockedDanceMove(true, false, true), 14);
    // Jump2 is the only jump owned, so both ends of the routine can be expected exactly: 5 + 2 =
    // 7.
    const std::vector<int> routine = DancingManager::GetSequence();
    EXPECT_EQ(routine.front(), 7);
    EXPECT_EQ(routine.back(), 7);
}

TEST_F(DancingTest, EveryFormationInTheShopHasItsPlacesInBothRooms) {
    for (const Scenes room : {Scenes::Room, Scenes::ArcadeRoom}) {
        Enter(room, {{"BackstageVisited", "1"}});
        for (const auto& [item, name] : ENUM_MEMBERS<MoveItemType>)
            EXPECT_EQ(DancingManager::GetSpecificFormation(FormationNameOf(name)) != nullptr, IsFormation(name))
                << name;
    }
}

TEST_F(DancingTest, ARewardLinesTheAdultsUpUntilTheLeaderIsLifted) {
    Own({"SmallBlue", "SmallMint", "TallEmo", "DedozevAngel"});
    ComeBackWith("Jump1");
    RunSeconds(5);
    ASSERT_TRUE(ForceDance::IsForceDanceWorking());
    const auto adults = AnimalController::Animals();
    // The places are two units apart, at x -10, -8 and -6.
    for (int place = 0; place < 3; ++place) {
        EXPECT_TRUE(adults[place]->IsDancing());
        EXPECT_NEAR(adults[place]->Position().x, -10 + 2 * place, 0.01);
    }
    EXPECT_TRUE(adults[3]->Position().x <= -14 || adults[3]->Position().x >= 2) << "the fourth has left the stage";

    Press(Camera::Main()->WorldToScreen(adults[0]->Position() + Vec3(0, 1, 0)));
    RunFrames(3);
    EXPECT_FALSE(ForceDance::IsForceDanceWorking());
    EXPECT_EQ(adults[0]->State(), AnimalState::Dragging);
    for (const BaseAnimalBehaviour* adult : adults) EXPECT_FALSE(adult->IsDancing());
}

TEST_F(DancingTest, NothingHappensWithoutAFormationOrWhileAllAreInBed) {
    Own({"SmallBlue", "SmallMint"});
    Enter(Scenes::Room);
    ComeBackWith("FormationUnknown");
    EXPECT_FALSE(ForceDance::IsForceDanceWorking());

    // Every adult has to be seated, and entering the room again must leave them all asleep.
    for (BaseAnimalBehaviour* adult : AnimalController::Animals())
        ASSERT_TRUE(The<BedBehaviour>().TrySeat(*adult, false));
    RunSeconds(2);
    ComeBackWith("Walk0");
    EXPECT_FALSE(ForceDance::IsForceDanceWorking());
    for (const BaseAnimalBehaviour* adult : AnimalController::Animals()) EXPECT_TRUE(adult->IsSleeping());
}

}  // namespace
}  // namespace tests
