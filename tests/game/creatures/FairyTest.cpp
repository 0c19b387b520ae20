/*
 * Follows the fairy through whole rooms: her greeting, her roaming, her meetings with an animal,
 * her meals and her dances. Each test starts from saved data, which decides where she appears and
 * in which state, so the data must be written before the room is entered. After that the tests run
 * frames and watch her state, position and direction. Waiting is done with a time limit, so a
 * state that is not reached fails the test instead of hanging it.
 */
#include <set>

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using State = FairyGirlState;

class FairyTest : public GameTest {
protected:
    static void EnterFirstTime() { Enter(Scenes::Room, {{"fairy_girl_spawned", "0"}}); }

    // The fairy's own save goes in before Enter, which reads it. The other entries provide a
    // single grown animal, the one that Animal() finds.
    static void EnterWithFairy(Vec3 position, State state, Scenes room = Scenes::Room) {
        Save({{"fairy_girl_spawned", "1"}});
        FairyGirlSave{position, state}.Save();
        Enter(room, {{"BackstageVisited", "1"},
                     {"AnimalId", "1"},
                     {"SmallBlue", "3"},
                     {"SmallBlueNumber", "0"},
                     {"SmallBluex", "-2.00"},
                     {"SmallBluez", "-1.00"},
                     {"animalId 0_first_time_appear", "1"}});
    }

    static FairyGirlBehaviour& Fairy() { return The<FairyGirlBehaviour>(); }
    static BaseAnimalBehaviour& Animal() { return The<BaseAnimalBehaviour>(); }

    // Looks before each frame and once more at the end, so the condition is called often and must
    // not change anything. It stops at the first success, and with zero seconds it only looks
    // once.
    static bool Within(float seconds, const std::function<bool()>& condition) {
        for (double time = 0; time < seconds && !condition(); time += FRAME) RunFrames();
        return condition();
    }
};

TEST_F(FairyTest, SheGreetsOnceAndThenSitsUnderTheRainbow) {
    EnterFirstTime();
    EXPECT_EQ(Fairy().CurrentState(), State::GreetingPlayer);
    EXPECT_TRUE(CameraMovement::IsFollowing());
    // Long enough for the greeting to run its course; by then the camera has let go of her and the
    // home shows its rainbow.
    RunSeconds(3.5);
    EXPECT_FALSE(CameraMovement::IsFollowing());
    EXPECT_EQ(The<FairyGirlHome>().State(), FairyGirlHomeState::ShowingRainbow);

    Restart();
    Enter(Scenes::Room);
    EXPECT_EQ(Fairy().CurrentState(), State::IdleAtHome);
    EXPECT_FALSE(CameraMovement::IsFollowing());
}

TEST_F(FairyTest, PickedUpDuringTheGreetingSheIsNotLeftSittingInTheAir) {
    EnterFirstTime();
    RunSeconds(0.5);
    Fairy().BeginDragging(Fairy().Position());
    Fairy().SetPosition({5, 4, -2});
    // Success here means that the full three seconds pass without her sitting down. With the half
    // second before, that is as long as an undisturbed greeting is given above.
    EXPECT_FALSE(Within(3, [] { return Fairy().IsIn({State::IdleAtHome}); }));
    EXPECT_FALSE(CameraMovement::IsFollowing());
    EXPECT_EQ(The<FairyGirlHome>().State(), FairyGirlHomeState::Empty);
}

TEST_F(FairyTest, SheRoamsBothRoomsWithoutJumpingSinkingOrDithering) {
    for (const Scenes room : {Scenes::Room, Scenes::ArcadeRoom}) {
        SCOPED_TRACE(EnumName(room));
        // Each room starts from a fresh program, so nothing from the first can carry over into the
        // second.
        Restart();
        EnterWithFairy({1, 3, 0}, State::IdleInAir, room);
        std::set<State> seen;
        int turns = 0;
        // 3600 frames in each room, with every frame compared to the one before. A step of 0.4 or
        // more counts as a jump, and on the ground her height must stay within 0.4 of the floor at
        // her depth.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const Vec3 before = Fairy().Position();
            const Direction looked = Fairy().LookDirection();
            RunFrames();
            const Vec3 now = Fairy().Position();
            ASSERT_LT(glm::distance(before, now), 0.4f) << EnumName(Fairy().CurrentState());
            if (Fairy().IsOnTheGround()) ASSERT_NEAR(now.y, RoomRestrictions::GetYFromZ(now.z), 0.4f);
            seen.insert(Fairy().CurrentState());
            // Adds one whenever she has turned since the last frame. Fewer than 18 in 3600 frames
            // allows a turn about every 200 frames on average.
            turns += Fairy().LookDirection() != looked;
        }
        EXPECT_TRUE(seen.contains(State::Flying));
        EXPECT_LT(turns, 18);
    }
}

TEST_F(FairyTest, SheFindsHerWayBackFromBeyondTheWall) {
    // Starts outside the right wall. She has to come at least one unit inside it, so hovering at
    // the wall is not enough.
    EnterWithFairy({26, 3, 0}, State::IdleInAir);
    EXPECT_TRUE(Within(40, [] { return Fairy().Position().x < BaseRoomController::RoomWidthRight() - 1; }));
}

TEST_F(FairyTest, WithNowhereToLandSheStaysInTheAir) {
    EnterWithFairy({1, 3, 0}, State::IdleInAir);
    // The floor is both forbidden for standing and moved ten units down, which leaves no place to
    // land. Destinations are random, hence the twelve trips.
    Object::Find("Floor")->AddTag("NoStanding");
    Object::Find("Floor")->SetY(-10);
    for (int trip = 0; trip < 12; ++trip) {
        Fairy().GoToRandomDestination();
        ASSERT_TRUE(Within(20, [] { return Fairy().IsIn({State::IdleInAir}); }));
    }
}

TEST_F(FairyTest, EveryApproachEndsInAScriptThatNothingInterrupts) {
    // Covers four starts: the fairy on the ground at height 0 or in the air at 3, and the animal
    // either waiting or just getting back up.
    for (const bool fairyStands : {false, true}) {
        for (const bool animalIsDropped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stands " << fairyStands << ", dropped " << animalIsDropped);
            Restart();
            EnterWithFairy({0, fairyStands ? 0 : 3, 0}, fairyStands ? State::IdleOnGround : State::IdleInAir);
            RunFrames(5);
            Animal().SetState(animalIsDropped ? AnimalState::GetBackUp : AnimalState::Waiting);
            ASSERT_TRUE(CharacterInteractionManager::TryInteract(Fairy(), Animal()));

            // Tried while she is still on her way. The meeting already binds her, so she can be
            // neither dragged, fed, made to dance nor drawn into another meeting.
            Fairy().BeginDragging(Fairy().Position());
            EXPECT_FALSE(Fairy().IsIn({State::Dragging}));
            EXPECT_FALSE(Fairy().CanEat() || Fairy().CanDance() || Fairy().CanInteractWithChar());

            ASSERT_TRUE(Within(4, [] { return Fairy().IsIn({State::InteractWithUnicorn}); }));
            EXPECT_EQ(Animal().State(), AnimalState::InteractingWithFairy);
            // However they started, both must be at the same height when the script begins, to
            // within 0.2.
            EXPECT_NEAR(Fairy().Position().y, Animal().Position().y, 0.2f);

            EXPECT_TRUE(Within(20, [] { return !Fairy().IsBusy(); }));
            EXPECT_EQ(Animal().State(), AnimalState::Waiting);
        }
    }
}

TEST_F(FairyTest, AMealOrADanceLeavesHerAsItFoundHer) {
    EnterWithFairy({4, 3, 0}, State::IdleInAir);
    Fairy().Eat(FoodType::ChristmasCookieStar);
    EXPECT_FALSE(Fairy().draggingEnabled);
    EXPECT_TRUE(Within(4, [] { return Fairy().IsIn({State::IdleInAir}); }));
    EXPECT_TRUE(Fairy().draggingEnabled);

    int ends = 0;
    Fairy().OnDancingStateEnd = [&] { ++ends; };
    Fairy().StartDancing();
    RunSeconds(7);
    // Saved in the middle of the dance on purpose: the save must hold the state she will return
    // to, not the dance, so that loading it finds her idle in the air.
    Fairy().SaveData();
    // Seventeen characters reach exactly up to the colon after x, which checks the layout without
    // depending on how the number is written.
    EXPECT_EQ(SavedData::GetJSON("FairyGirlSave").substr(0, 17), R"({"position":{"x":)");
    EXPECT_EQ(FairyGirlSave::Load().state, State::IdleInAir);
    Fairy().StopDancing();
    EXPECT_EQ(ends, 1);
    // Compared exactly, not with a tolerance, so she must be put back where she was before the
    // dance.
    EXPECT_EQ(Fairy().Position(), Vec3(4, 3, 0));
}

}  // namespace
}  // namespace tests
