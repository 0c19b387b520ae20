/*
 * Steps real rooms through simulated fingers and frames and measures how an adult moves when it
 * roams, is dragged, thrown, dropped or sent about by script. Tests save their adults with Adults
 * and enter the scene given as the parameter. Time passes only while RunFrames, RunSeconds or
 * RunUntil runs, so frames are run after an input before its effect is read. Finger 0 is shared by
 * a whole drag: PickUp puts it down, FingerMove carries, FingerUp lets go.
 */
#include "game/frame/rooms/BaseRoomController.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum AnimalState;

class AdultBody : public AdultsTest, public testing::WithParamInterface<Scenes> {};

TEST_P(AdultBody, ACrowdRoamsOnTheFloorWithinTheWallsWithoutSpinningOrSticking) {
    constexpr int SECONDS = 60;
    Enter(GetParam(), Adults(15));
    struct Record {
        Vec3 last;
        Direction facing;
        float walked = 0;
        int turns = 0;
    };
    std::map<const BaseAnimalBehaviour*, Record> records;
    for (const auto* animal : AnimalController::Animals())
        records[animal] = {animal->Position(), animal->LookDirection()};

    for (int frame = 0; frame < SECONDS * 60; ++frame) {
        RunFrames();
        for (auto& [animal, record] : records) {
            const Vec3 now = animal->Position();
            // The exchange stores the new position and hands back the old, so this sums the path
            // frame by frame. One that walks to and fro counts as moving even if it ends where it
            // began.
            record.walked += glm::distance(std::exchange(record.last, now), now);
            record.turns += std::exchange(record.facing, animal->LookDirection()) != animal->LookDirection();
            if (animal->IsIn({InBed, InToy})) continue;
            // One that is squeezed between others may ride up a little, but none sinks.
            ASSERT_NEAR(HeightAboveFloor(*animal), 0.1f, 0.2f) << EnumName(animal->State()) << " in frame " << frame;
            ASSERT_GT(now.x, -BaseRoomController::RoomWidthLeft());
            ASSERT_LT(now.x, BaseRoomController::RoomWidthRight());
        }
    }
    for (const auto& [animal, record] : records) {
        EXPECT_GT(record.walked, 3);
        // At most 29 changes of facing in 60 seconds, or about one every two seconds.
        EXPECT_LT(record.turns, SECONDS / 2);
    }
}

TEST_P(AdultBody, FollowsTheFingerFliesAtTheCappedSpeedAndLandsOnItsHooves) {
    Enter(GetParam(), Adults(1));
    // Long enough to outlast the greeting of a first visit, which takes about 2 seconds.
    RunSeconds(2.5);
    BaseAnimalBehaviour& animal = Adult();
    // In the middle of the view, clear of the buttons at its edges, wherever the room's camera starts.
    animal.SetPosition(Floor(Camera::Main()->ViewportToWorld({0.5f, 0.5f}).x, -1));
    RunFrames(2);
    PickUp(animal);
    ASSERT_EQ(animal.State(), Dragging);

    InputFeed::FingerMove(0, OnScreen({-3, 5, 0}));
    RunSeconds(0.5);
    // PickUp touches 0.5 above the animal's position, and that offset is kept: with the finger at
    // y 5 the body hangs at 4.5.
    EXPECT_LT(glm::distance(Vec2(animal.Position()), Vec2(-3, 4.5f)), 0.02f);
    EXPECT_LT(animal.Position().z, -1.9f);

    // The finger jumps 5 to the left and 1 up, about 5.1 units, within three frames. That is far
    // faster than 12 units a second, so the speed read below is the cap.
    InputFeed::FingerMove(0, OnScreen({-8, 6, 0}));
    RunFrames(3);
    InputFeed::FingerUp(0, OnScreen({-8, 6, 0}));
    RunUntil(animal, GetBackUp, 0.1);
    EXPECT_NEAR(glm::length(animal.rigidBody->Velocity()), 12, 0.3f);
    EXPECT_FALSE(BaseRoomController::IsDraggingObject());

    RunUntil([&] { return animal.State() != GetBackUp; }, 3);
    EXPECT_EQ(animal.State(), Walking);
    EXPECT_NEAR(HeightAboveFloor(animal), 0, 0.05f);
    // Let go near x -8, it must have flown on by about 2 units or more.
    EXPECT_LT(animal.Position().x, -10);
}

TEST_P(AdultBody, ThrownStraightUpItComesDownWithoutLeavingTheView) {
    Enter(GetParam(), Adults(1));
    RunSeconds(2.5);
    BaseAnimalBehaviour& animal = Adult();
    const float x = Camera::Main()->ViewportToWorld({0.5f, 0.5f}).x;
    animal.SetPosition(Floor(x, -1));
    RunFrames(2);
    PickUp(animal);
    InputFeed::FingerMove(0, OnScreen({x, 9, 0}));
    RunFrames();
    InputFeed::FingerUp(0, OnScreen({x, 9, 0}));
    RunUntil(animal, GetBackUp, 0.1);

    float highest = animal.Position().y;
    // RunUntil calls the condition before every frame, so the condition also serves to sample the
    // height all through the flight.
    RunUntil(
        [&] {
            highest = std::max(highest, animal.Position().y);
            return animal.State() != GetBackUp;
        },
        4);
    // At its highest at least a unit of it is still in sight, and it lands as usual.
    EXPECT_LT(highest, Camera::Main()->ViewportToWorld({0.5f, 1}).y - 1);
    EXPECT_GT(highest, 5);
    EXPECT_NEAR(HeightAboveFloor(animal), 0, 0.05f);
}

TEST_P(AdultBody, LetGoByARestingFingerOverAnotherItStillReachesTheFloor) {
    Enter(GetParam(), Adults(2));
    RunSeconds(1);
    // Manual control keeps the second one from wandering off, so it stays right below the place
    // where the finger lets go.
    Adult(1).TakeManualControl();
    Adult(1).SetPosition(Floor(-7, -2));

    // Every way that frames and physics steps can fall together.
    for (int extraFrames = 0; extraFrames < 6; ++extraFrames) {
        Adult().SetState(Waiting);
        Adult().SetPosition(Floor(-3, 0));
        PickUp(Adult());
        InputFeed::FingerMove(0, OnScreen({-7, 5, 0}));
        RunFrames(90 + extraFrames);
        InputFeed::FingerUp(0, OnScreen({-7, 5, 0}));
        RunSeconds(3);
        EXPECT_NEAR(HeightAboveFloor(Adult()), 0, 0.05f) << extraFrames;
    }
}

TEST_P(AdultBody, ScriptedMovesAndJumpsCanBeChainedFromTheirCallbacks) {
    Enter(GetParam(), Adults(1));
    BaseAnimalBehaviour& animal = Adult();
    bool done = false;
    animal.TakeManualControl();
    // Each callback starts the next move while the one before is just finishing, so the end of a
    // move must not wipe out what its callback has begun.
    animal.ForceMoveToTarget(Floor(-4, -1), [&] {
        animal.ForceMoveToTarget(Floor(-6, 0), [&] {
            animal.JumpToTarget(Floor(-3, 0), [&] { animal.JumpToTarget(Floor(-1, -1), [&] { done = true; }); });
        });
    });
    RunFrames(60);
    // A finger cannot take it out of a scripted move: it goes on walking.
    PickUp(animal);
    EXPECT_EQ(animal.State(), Walking);

    RunUntil([&] { return done; });
    EXPECT_LT(glm::distance(animal.Position(), Floor(-1, -1)), 0.05f);
    EXPECT_EQ(animal.State(), ManualControl);
}

INSTANTIATE_TEST_SUITE_P(Rooms, AdultBody, testing::Values(Scenes::Room, Scenes::ArcadeRoom),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace tests
