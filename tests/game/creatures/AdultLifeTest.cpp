/*
 * Plays out an adult's days in a room: greeting, meals, hunger, dances, talks, and which of the
 * saved adults a scene loads. The tests prepare the save first, through Save, Enter's keys or
 * PlayerDataManager, because entering the scene is what turns it into adults. After that they call
 * the adult's own methods or use a finger, and watch State() while frames run. What is saved
 * outlives Restart, while the adults are made anew, so Adult() looks them up at each call.
 */
#include "engine/content/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/room/care/TrashBehaviour.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum AnimalState;

class AdultLife : public AdultsTest {
protected:
    // The rigs are drawn facing left, so a mirrored one, with a negative x scale, faces right.
    static bool FacesRight(const BaseAnimalBehaviour& animal) {
        return animal.animController->SkeletonComponent()->GetSkeleton().Scale().x < 0;
    }
};

TEST_F(AdultLife, GreetsThePlayerOnlyTheFirstTime) {
    Enter(Scenes::Room, Adults(1));
    EXPECT_EQ(Adult().State(), ShowAffection);
    EXPECT_NEAR(RunUntil(Adult(), Waiting), 2, 0.1);

    Restart();
    Enter(Scenes::Room);
    EXPECT_EQ(Adult().State(), Waiting);
}

TEST_F(AdultLife, EveryThirdMealEndsInAPoopEvenIfOneIsCutShort) {
    Enter(Scenes::Room, Adults(1));
    // The third meal ends in a poop and the fourth starts a new count, which therefore stands at
    // one after this loop.
    for (const AnimalState expected : {Walking, Walking, Pooping, Walking}) {
        Adult().Eat(FoodType::Default);
        EXPECT_GT(RunUntil([] { return !Adult().IsEating(); }), 2);
        EXPECT_EQ(Adult().State(), expected);
    }
    Adult().Eat(FoodType::ChristmasCookieStar);
    // Dancing breaks off the fifth meal. It counts all the same, so the next one, the sixth, is
    // again a third.
    Adult().StartDancing();
    Adult().Eat(FoodType::Default);
    RunUntil(Adult(), Pooping, 4);
    EXPECT_NEAR(RunUntil(Adult(), Walking), 2, 0.1);
}

TEST_F(AdultLife, AsksForFoodOnceItIsFreeAndGivesUp) {
    Enter(Scenes::Room, Adults(1));
    Adult().TakeManualControl();
    // By now it is due to ask for food, as the 0.2 seconds below show, but manual control holds
    // the request back without losing it.
    RunSeconds(181);
    EXPECT_EQ(Adult().State(), ManualControl);

    Adult().EndManualControl();
    RunUntil(Adult(), WaitingForFood, 0.2);
    RunSeconds(9.9);
    EXPECT_TRUE(Adult().mindBubble->IsShowing());
    // The bubble still shows after 9.9 seconds and has to be gone 4.2 seconds later, so it gives
    // up between about 10 and 14 seconds after asking.
    RunUntil(Adult(), Walking, 4.2);
    EXPECT_FALSE(Adult().mindBubble->IsShowing());
}

TEST_F(AdultLife, TheEndOfADanceIsReportedOnceHoweverItComes) {
    Enter(Scenes::Room, Adults(1));
    int ends = 0;
    Adult().OnDancingStateEnd = [&] { ++ends; };
    Adult().StartDancing();
    RunSeconds(5);
    EXPECT_FALSE(Adult().CanInteract());
    EXPECT_EQ(ends, 0);

    PickUp(Adult());
    EXPECT_EQ(Adult().State(), Dragging);
    Adult().StartDancing();
    Adult().StopDancing();
    // Being picked up, the start in mid-air and the stop must together make one report, whichever
    // of them gives it.
    EXPECT_EQ(ends, 1);
}

TEST_F(AdultLife, TheJellyKindHopsEveryEightSecondsOfWalking) {
    Enter(Scenes::Room, {{"AnimalId", "1"}, {"BackstageVisited", "1"}, {"TallJelly_IAP", "3"}});
    BaseAnimalBehaviour& jelly = Adult();
    // Back and forth, so that it never stops walking.
    std::function<void()> pace = [&] {
        jelly.ForceMoveToTarget(Floor(jelly.Position().x < 0 ? 4 : -4, 0), [&] { pace(); });
    };
    jelly.TakeManualControl();
    pace();

    // A bout starts with a push of three to four times its walking force; the hops within it come under a second apart.
    std::vector<double> bouts;
    double lastPush = -10;
    for (double seconds = 0; seconds < 26; seconds += FRAME) {
        RunFrames();
        if (jelly.runForce < 3 * jelly.MoveForce()) continue;
        // A push within 2 seconds of the last one belongs to the same bout. Starting lastPush at
        // -10 lets the very first push open a bout, and 26 seconds leave room for those at 8, 16
        // and 24 only.
        if (seconds - lastPush > 2) bouts.push_back(seconds);
        lastPush = seconds;
    }
    ASSERT_EQ(bouts.size(), 3u);
    EXPECT_NEAR(bouts[0], 8, 0.1);
    EXPECT_NEAR(bouts[1] - bouts[0], 8, 0.1);
    EXPECT_NEAR(bouts[2] - bouts[1], 8, 0.1);
}

TEST_F(AdultLife, TwoThatBumpSideBySideFaceEachOtherAndTalk) {
    Enter(Scenes::Room, Adults(2));
    BaseAnimalBehaviour &walker = Adult(0), &other = Adult(1);
    // Sets the two 4 apart and runs frames before bringing them to 1.7 apart. That parts them from
    // an earlier bump, so that the second call makes them meet afresh.
    const auto bump = [&] {
        other.SetState(Waiting);
        other.SetPosition(Floor(-4, -1));
        walker.SetState(Walking);
        walker.SetPosition(Floor(-8, -1));
        RunFrames(3);
        walker.SetPosition(Floor(-5.7f, -1));
        RunFrames(4);
    };
    bump();
    EXPECT_NE(walker.State(), Talking) << "it has only just arrived";

    // Being carried makes it sociable at once.
    walker.SetState(Dragging);
    bump();
    ASSERT_EQ(walker.State(), Talking);
    ASSERT_EQ(other.State(), Talking);
    // The walker comes from the left, at -5.7 against -4, so it has to look right and the other
    // left.
    EXPECT_TRUE(FacesRight(walker));
    EXPECT_FALSE(FacesRight(other));
    EXPECT_GT(RunUntil([&] { return walker.State() != Talking && other.State() != Talking; }, 21), 2.4);
}

TEST_F(AdultLife, NobodyIsLeftTalkingAlone) {
    Enter(Scenes::Room, Adults(3));
    RunSeconds(1);
    // Often enough to meet both sorts of dialog.
    for (int round = 0; round < 8; ++round) {
        // What they dropped meanwhile may lie in front of the one to be picked up, and would take the finger.
        for (TrashBehaviour* piece : Object::FindComponents<TrashBehaviour>()) piece->Owner().DestroyNow();
        Adult(0).BeginCommunication(Adult(0), Adult(1), 0);
        PickUp(Adult(0));
        ASSERT_EQ(Adult(0).State(), Dragging);
        InputFeed::CancelAll();
        // On odd rounds the one that was carried off starts a new talk with the third. The partner
        // it left must still stop, and not take that talk for its own.
        if (round % 2) Adult(0).BeginCommunication(Adult(0), Adult(2), 0);
        RunUntil([] { return Adult(1).State() != Talking; }, 5.1);
        // Puts the three back 3 apart, so that a round does not begin with the states or places of
        // the last.
        for (int index = 0; index < 3; ++index) {
            Adult(index).SetState(Waiting);
            Adult(index).SetPosition(Floor(-3.f * index, -1));
        }
        RunFrames(2);
    }
}

TEST_F(AdultLife, WithTheArcadeOpenTheRoomLoadsFifteenAndTheSelectedOneFirst) {
    Save(Adults(41));
    RoomEntrance::UnlockEntrance(RoomType::Arcade);
    AnimalSelection::SetSelectedAnimal(AnimalSelectionData::Of(UnicornTypes::TallWavy));
    Enter(Scenes::Room);
    EXPECT_EQ(AnimalController::TotalAnimalCount(), 15);
    EXPECT_EQ(Adult().Kind(), UnicornTypes::TallWavy);
    // The selection is used up by the visit, so it will not put the same one first again.
    EXPECT_FALSE(AnimalSelection::TryGetSelectedAnimal());
}

TEST_F(AdultLife, TheRoomsAdultsTakeOverTheRigsOfTheTitlesCreatures) {
    Enter(Scenes::Intro, Owned({UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel},
                               Stage::Grown, {{"BackstageVisited", "1"}}));

    // The change of scene frees what nothing holds, before the room loads its adults.
    std::vector<std::string> freed;
    // Looks at the moment when the new scene has loaded. By the time that the adults stand in the
    // room the rigs would be loaded either way, and a second reading could not be told.
    const auto watch = SceneManager::OnSceneLoaded().Subscribe([&](const SceneInfo&) {
        for (const UnicornCategory body : ADULT_BODIES) {
            const std::string rig = fmt::format("creatures/rigs/{}", BodyName(body));
            if (!Assets::IsLoaded(typeid(RigData), rig)) freed.push_back(rig);
        }
    });
    LoadScene(Scenes::Room);
    RunFrames();
    EXPECT_EQ(AnimalController::TotalAnimalCount(), 3);
    EXPECT_THAT(freed, testing::IsEmpty()) << "to be read again";
}

TEST_F(AdultLife, SleepersStayOutOfTheArcade) {
    Save(Adults(3));
    // Done after the save and before entering, as the scene picks its adults while it loads.
    PlayerDataManager::AddSleepingVivlet(UnicornTypes::SmallChonky);
    Enter(Scenes::ArcadeRoom);
    EXPECT_EQ(AnimalController::TotalAnimalCount(), 2);
    EXPECT_FALSE(AnimalController::FindAnimalByType(UnicornTypes::SmallChonky));
}

TEST_F(AdultLife, HowManyKindsAreInTheDrawDoesNotShiftTheRoomsLaterRandomNumbers) {
    Save(Adults(3));
    Enter(Scenes::ArcadeRoom);
    const auto nextAfterLoading = [] {
        // Seeding right before the load makes the number returned depend only on how many were
        // drawn on the way. One draw more or less for each kind would change it.
        Random::Seed(7);
        LoadScene(Scenes::ArcadeRoom);
        RunFrames();
        EXPECT_EQ(AnimalController::TotalAnimalCount(), 3);
        return Random::Shared().Bits();
    };
    nextAfterLoading();  // the first visit back still differs from the arrival
    const uint64_t withEveryKind = nextAfterLoading();
    // Kinds nobody owns, asleep, drop out of the draw and load nothing either way.
    for (int id = 10; id < 30; ++id) PlayerDataManager::AddSleepingVivlet(AllKinds()[id]);
    EXPECT_EQ(nextAfterLoading(), withEveryKind);
}

TEST_F(AdultLife, OneSavedOutsideTheRoomOrOnTopOfAnotherComesBackToTheFloor) {
    Save(Adults(5));
    // The last letter of a key tells the coordinate. The first adult lies far outside to the left,
    // the next two share one spot, the fourth has no readable number, and the fifth has a depth
    // far outside the room.
    Enter(Scenes::Room, {{"SmallBluex", "-300,50"},
                         {"SmallChonkyx", "0"},
                         {"SmallFieryx", "0"},
                         {"SmallMintx", "nonsense"},
                         {"SmallPeachz", "-20"}});
    EXPECT_GT(Adult().Position().x, -30);
    RunSeconds(10);
    for (const auto* animal : AnimalController::Animals()) {
        if (animal->State() != InBed) EXPECT_NEAR(HeightAboveFloor(*animal), 0, 0.1f);
    }
    // The two that were saved at x 0 have to end up beside each other, not one inside the other.
    EXPECT_GT(glm::distance(Adult(1).Position(), Adult(2).Position()), 1.5f);
}

}  // namespace
}  // namespace tests
