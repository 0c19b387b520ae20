/*
 * Puts adult creatures into the room's bed and checks who gets a seat, how long they stay and how
 * the countdowns are placed. A creature gets in either by walking, where frames must run before
 * the bed takes it, or by asking for a seat directly, where the answer comes back at once. The two
 * seats, the sleep that is left and the wait before another turn are shared by everything in the
 * room, and all of them outlast a restart. Later steps of a test therefore depend on the time the
 * earlier ones used up.
 */
#include "engine/rig/Rig.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/ui/timers/CountdownSpacing.h"
#include "game/ui/timers/Timer.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum AnimalState;

class Bed : public AdultsTest {
protected:
    // Needs no walk and no frames: true means the bed took the creature, false that it is already
    // in, that both seats are taken or that it got up too recently.
    static bool Seat(BaseAnimalBehaviour& animal) { return The<BedBehaviour>().TrySeat(animal, false); }

    /// Puts the creature on the floor, first well clear of the bed and then right at it.
    static void WalkInto(BaseAnimalBehaviour& animal) {
        const Vec3 bed = The<BedBehaviour>().Owner().Position();
        // The far stop makes a second call start away from the bed again, even if the creature was
        // left standing at it. Walking is set anew at each stop, because the creature may have
        // changed state during the three frames before.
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
    // A sleeper cannot be dragged out: the request is dropped and the state stays as it was.
    Adult().SetState(Dragging);
    EXPECT_EQ(Adult().State(), InBed);

    // RunUntil gives back the seconds that passed, so anything from 11.6 to 13.0 is accepted,
    // which leaves about 2.3 seconds for getting in and out.
    EXPECT_NEAR(RunUntil(Adult(), Walking), 12.3, 0.7) << "ten seconds and two jumps";
    EXPECT_FALSE(Adult().IsSleeping());
    EXPECT_NEAR(HeightAboveFloor(Adult()), 0, 0.05f);
    EXPECT_EQ(Adult().Owner().WorldScale(), Vec3(1));

    Adult().TakeManualControl();
    // The two attempts lie on either side of the minute: the first comes a few frames after 59
    // seconds and is refused, the second comes a second later and is accepted.
    RunSeconds(59);
    WalkInto(Adult());
    EXPECT_NE(Adult().State(), InBed);
    RunSeconds(1);
    WalkInto(Adult());
    EXPECT_EQ(Adult().State(), InBed);
}

TEST_F(Bed, KeepsItsSleepersThroughARestartUntilTheirTimeIsOver) {
    Enter(Scenes::Room, Adults(12));
    // The restarts below are measured against these 150 seconds. After 3 + 100 + 1 = 104 both
    // still sleep, and another 100 brings it to 204, when their time is over.
    EXPECT_EQ(BedBehaviour::GetSleepTime(), 150);
    EXPECT_TRUE(Seat(Adult(3)));
    EXPECT_FALSE(Seat(Adult(3)));
    EXPECT_TRUE(Seat(Adult(5)));
    EXPECT_FALSE(Seat(Adult(0))) << "it is full";
    RunSeconds(3);
    // Taken after three seconds, when the jump into bed is over, so it can be compared with the
    // place after the restart.
    const Vec3 place = Adult(5).Position();

    Restart(100);
    Enter(Scenes::Room);
    RunSeconds(1);
    EXPECT_TRUE(Adult(3).IsSleeping());
    EXPECT_LT(glm::distance(Adult(5).Position(), place), 0.001f);

    Restart(100);
    Enter(Scenes::Room);
    // The live seat and its saved flag are both checked, since a flag left behind would fill the
    // seat again on the next start.
    for (const int seat : {0, 1}) {
        EXPECT_TRUE(The<BedBehaviour>().IsSeatEmpty(seat));
        EXPECT_FALSE(PlayerDataManager::GetBedSeatActive(seat, 0));
    }
    // Both seats are free here, so the refusal comes from the wait after sleeping, which must
    // survive the restart too.
    EXPECT_FALSE(Seat(Adult(3))) << "it has only just got up";
}

// Two side by side read as two countdowns, each still over its own sleeper, while the snores drift up past them.
TEST_F(Bed, TheCountdownsOfTwoSleepersStandApart) {
    Enter(Scenes::Room, Adults(12));
    ASSERT_TRUE(Seat(Adult(3)));
    ASSERT_TRUE(Seat(Adult(5)));
    RunSeconds(2);
    const Timer& left = Object::Find("LeftCountdown")->RequireComponent<Timer>();
    const Timer& right = Object::Find("RightCountdown")->RequireComponent<Timer>();
    // Eight looks 0.4 seconds apart follow the countdowns for 2.8 seconds, so the spacing has to
    // hold while the numbers change.
    for (int look = 0; look < 8; ++look) {
        SCOPED_TRACE(look);
        // Measured from the right edge of the left box to the left edge of the right one; an
        // overlap would make it negative.
        const float gap = right.BoxBounds().min.x - left.BoxBounds().max.x;
        EXPECT_GE(gap, CountdownSpacing::GAP - 1e-3f);
        EXPECT_LT(gap, 2 * CountdownSpacing::GAP);
        EXPECT_EQ(left.BoxBounds().min.y, right.BoxBounds().min.y);
        RunSeconds(0.4f);
    }
}

// Each countdown floats clear of the face of whoever sleeps in its seat, small, tall or flying, and of the face of
// whoever stands before the bed, from its back to well in front of it.
TEST_F(Bed, ItsCountdownsLeaveEveryFaceNearItInSight) {
    const UnicornTypes kinds[] = {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel};
    Enter(Scenes::Room, Owned(kinds, Stage::Grown, {{"BackstageVisited", "1"}}));
    // Grows an empty rectangle around five bones of the face. It covers the points of the bones,
    // not the full pictures drawn on them.
    const auto face = [](BaseAnimalBehaviour& animal) {
        Rig& body = animal.animController->Owner().RequireComponent<Rig>();
        Rect drawn = Rect::Nothing();
        for (const char* bone : {"irisNear", "irisFar", "brows", "mouth", "tear"})
            drawn.Include(body.BoneWorldPosition(body.Data().FindBone(bone)));
        return drawn;
    };
    const Object* countdowns[] = {Object::Find("LeftCountdown"), Object::Find("RightCountdown")};
    // The kinds move on by one each turn: 0 and 1 sleep while 2 passes, then 1 and 2 while 0
    // passes, then 2 and 0 while 1 passes. Each kind thus sleeps once in either seat and passes
    // once.
    for (int turn = 0; turn < 3; ++turn) {
        BaseAnimalBehaviour* sleepers[] = {AnimalController::FindAnimalByType(kinds[turn]),
                                           AnimalController::FindAnimalByType(kinds[(turn + 1) % 3])};
        BaseAnimalBehaviour& passer = *AnimalController::FindAnimalByType(kinds[(turn + 2) % 3]);
        for (BaseAnimalBehaviour* sleeper : sleepers) ASSERT_TRUE(Seat(*sleeper));
        RunSeconds(3);
        passer.TakeManualControl();
        for (int seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(sleepers[seat]->Owner().Name());
            const Rect countdown = DrawnInTheWorld(*countdowns[seat]);
            ASSERT_FALSE(countdown.IsEmpty());
            EXPECT_FALSE(countdown.Overlaps(face(*sleepers[seat]))) << "asleep in seat " << seat;
            // Eight places half a unit apart, from MAX_Z to MAX_Z - 3.5, all straight below the
            // middle of the countdown.
            for (float z = RoomRestrictions::MAX_Z; z > RoomRestrictions::MAX_Z - 4; z -= 0.5f) {
                passer.SetPosition(Floor(countdown.Center().x, z));
                RunFrames(2);
                EXPECT_FALSE(countdown.Overlaps(face(passer))) << passer.Owner().Name() << " at z " << z;
            }
        }
        passer.SetState(Walking);
        passer.SetPosition(Floor(-8, 0));
        // One of these sleepers is seated again in the next turn, so the wait must cover both the
        // rest of its sleep and the minute after it.
        RunSeconds(75);
    }
}

}  // namespace
}  // namespace tests
