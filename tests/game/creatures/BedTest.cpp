#include "game/creatures/beds/BedBehaviour.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum AnimalState;

class Bed : public AdultsTest {
protected:
    static bool Seat(BaseAnimalBehaviour& animal) { return The<BedBehaviour>().TrySeat(animal, false); }

    /// Puts the creature on the floor, first well clear of the bed and then right at it.
    static void WalkInto(BaseAnimalBehaviour& animal) {
        const Vec3 bed = The<BedBehaviour>().Owner().Position();
        for (const float distance : {9.f, 1.4f}) {
            animal.SetState(Walking);
            animal.SetPosition(Floor(bed.x, bed.z - distance));
            RunFrames(3);
        }
    }
};

TEST_F(Bed, TakesOneThatWalksInButNotAgainForAMinute) {
    Enter(Scenes::Room, Adults(1));
    WalkInto(Adult());
    ASSERT_EQ(Adult().State(), InBed);
    EXPECT_TRUE(Adult().IsSleeping());
    Adult().SetState(Dragging);
    EXPECT_EQ(Adult().State(), InBed);

    EXPECT_NEAR(RunUntil(Adult(), Walking), 12.3, 0.7) << "ten seconds and two jumps";
    EXPECT_FALSE(Adult().IsSleeping());
    EXPECT_NEAR(HeightAboveFloor(Adult()), 0, 0.05f);
    EXPECT_EQ(Adult().Owner().WorldScale(), Vec3(1));

    Adult().TakeManualControl();
    RunSeconds(59);
    WalkInto(Adult());
    EXPECT_NE(Adult().State(), InBed);
    RunSeconds(1);
    WalkInto(Adult());
    EXPECT_EQ(Adult().State(), InBed);
}

TEST_F(Bed, KeepsItsSleepersThroughARestartUntilTheirTimeIsOver) {
    Enter(Scenes::Room, Adults(12));
    EXPECT_EQ(BedBehaviour::GetSleepTime(), 150);
    EXPECT_TRUE(Seat(Adult(3)));
    EXPECT_FALSE(Seat(Adult(3)));
    EXPECT_TRUE(Seat(Adult(5)));
    EXPECT_FALSE(Seat(Adult(0))) << "it is full";
    RunSeconds(3);
    const Vec3 place = Adult(5).Position();

    Restart(100);
    Enter(Scenes::Room);
    RunSeconds(1);
    EXPECT_TRUE(Adult(3).IsSleeping());
    EXPECT_LT(glm::distance(Adult(5).Position(), place), 0.001f);

    Restart(100);
    Enter(Scenes::Room);
    for (const int seat : {0, 1}) {
        EXPECT_TRUE(The<BedBehaviour>().IsSeatEmpty(seat));
        EXPECT_FALSE(PlayerDataManager::GetBedSeatActive(seat, 0));
    }
    EXPECT_FALSE(Seat(Adult(3))) << "it has only just got up";
}

}  // namespace
}  // namespace tests
