/*
 * Plays the arcade through from the doors to the machines and checks where creatures, fairy and
 * save data end up. Tests enter a scene with chosen save keys, call doors and toys directly, and
 * let game time run until a state is reached or a span has passed. Seat and ExpectFreeOnTheFloor
 * bracket most machine tests: the first returns control once the creature is equipped, the second
 * waits for it to land and checks that nothing of the toy still clings to it. Timings are
 * therefore counted from the moment of being seated, not from the request.
 */
#include "engine/render/text/Text.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/room/arcade/machines/CottonCandyMachine.h"
#include "game/room/arcade/machines/HammerToy.h"
#include "game/room/arcade/machines/ToyKaraoke.h"
#include "tests/game/room/ArcadeFixture.h"

namespace tests {

// Moves the camera to the toy at once, then waits for the equipping that EquipToy only starts. A
// failed ASSERT_TRUE leaves this helper alone, not the test that called it.
void ArcadeTest::Seat(ToyBase& toy, BaseAnimalBehaviour& animal) {
    CameraMovement::SetPosition(toy.Owner().Position().x, true);
    ASSERT_TRUE(toy.EquipToy(&animal));
    RunUntil([&] { return toy.IsEquipped(); }, 3);
}

void ArcadeTest::ExpectFreeOnTheFloor(const BaseAnimalBehaviour& animal) {
    // The wait bounds the height from above only, so a creature that sank through the floor would
    // also end it; the next check catches that.
    RunUntil([&] { return !animal.IsInToy() && animal.IsGrounded() && HeightAboveFloor(animal) < 0.4f; }, 4);
    EXPECT_GT(HeightAboveFloor(animal), -0.4f);
    EXPECT_EQ(animal.Owner().Parent(), AnimalController::Parent().Get());
    EXPECT_NEAR(animal.Owner().WorldScale().x, 1, 1e-3);
    EXPECT_EQ(animal.animController->SkeletonComponent()->maskInteraction, MaskInteraction::None);
}

namespace {

using testing::AnyOf;
using testing::HasSubstr;

std::string Score() {
    return Object::Find("Score")->RequireComponent<Text>().PlainText();
}

TEST_F(ArcadeTest, TheDoorIsLockedWhileItsKeyIsNotAdultWhateverTheSaveSays) {
    Enter(Scenes::Room, With(Adults(1), {{"ArcadeEntranceUnlocked", "1"}}));
    auto& door = The<ArcadeRoomEntrance>();
    door.TryUnlockEntrance(Adult());
    EXPECT_FALSE(door.IsUnlocked());
    // The door stays locked without rewriting the save, which keeps its 1.
    EXPECT_EQ(SavedData::GetInt("ArcadeEntranceUnlocked"), 1);

    door.OnPointerClick({});
    EXPECT_NE(Object::FindComponent<ShopPopup>(), nullptr);
}

TEST_F(ArcadeTest, TheGrownKeyOpensTheDoorWithTheOthersSentToTheRoomierSideOfIt) {
    // The door stands near the left end of this room, and the others around it.
    constexpr float DOOR_X = -20.f;
    SaveKeys keys = With(Adults(4), {{KindKey(KindCatalogue::ArcadeKey()), "3"}});
    // Puts creatures at x -22, -21, -20 and -19, on both sides of the door. Even the last must
    // move, since the check below wants more than -19.
    for (int id = 0; id < 4; ++id) keys[KindKey(AllKinds()[id], "x")] = std::to_string(DOOR_X - 2 + id);
    Enter(Scenes::Room, keys);
    RunFrames(2);

    const BaseAnimalBehaviour* key = AnimalController::FindAnimalByType(KindCatalogue::ArcadeKey());
    ASSERT_NE(key, nullptr);
    // The starting places above only mean something if the door really stands at DOOR_X.
    ASSERT_EQ(The<ArcadeRoomEntrance>().Owner().Position().x, DOOR_X);
    ASSERT_TRUE(ArcadeRoomEntrance::IsArcadeEntranceUnlockSequenceActive());
    for (const BaseAnimalBehaviour* animal : AnimalController::Animals())
        if (animal != key) EXPECT_GT(animal->Position().x, DOOR_X + 1) << EnumName(animal->Kind());
}

TEST_F(ArcadeTest, OneCreatureAtATimeRidesThereAndBack) {
    Enter(Scenes::Room, With(Adults(2), {{"ArcadeEntranceUnlocked", "1"}, {"TallRetro", "3"}}));
    RunSeconds(3);
    // The kind is kept because the creature is looked up anew after each scene change.
    const UnicornTypes rider = Adult(0).Kind();
    The<ArcadeRoomEntrance>().BeginTransition(Adult(0));
    // Asked for while the first ride is under way, so the second creature must not start
    // teleporting.
    The<ArcadeRoomEntrance>().BeginTransition(Adult(1));
    EXPECT_NE(Adult(1).State(), AnimalState::TeleportingToRoom);

    RunUntil([] { return ActiveScene() == Scenes::ArcadeRoom; }, 6);
    RunSeconds(1);
    EXPECT_TRUE(AnimalController::FindAnimalByType(rider)->Owner().IsInside(The<ArcadeRoomExit>().Owner()));
    ExpectFreeOnTheFloor(*AnimalController::FindAnimalByType(rider));

    The<ArcadeRoomExit>().BeginTransition(*AnimalController::FindAnimalByType(rider));
    RunUntil([] { return ActiveScene() == Scenes::Room; }, 6);
    RunSeconds(1);
    const BaseAnimalBehaviour& home = *AnimalController::FindAnimalByType(rider);
    EXPECT_TRUE(home.Owner().IsInside(The<ArcadeRoomEntrance>().Owner()));
    // On arrival the creature is still a child of the entrance; it has to walk out towards the
    // front before it counts as free.
    RunUntil(home, AnimalState::Walking, 3);
    EXPECT_LT(home.Position().z, -2);
    ExpectFreeOnTheFloor(home);
    EXPECT_FALSE(RoomEntrance::TryGetSelectedAnimal());
}

TEST_F(ArcadeTest, EachMachinePlaysItsWholeShowAndSurvivesLosingItsOccupant) {
    EnterWithAllMachines();
    const std::pair<ToyBase*, double> shows[] = {
        {&The<HammerToy>(), 3.2}, {&The<CottonCandyMachine>(), 5}, {&The<ToyKaraoke>(), 16}};
    for (const auto& [toy, length] : shows) {
        SCOPED_TRACE(toy->Owner().Name());
        Seat(*toy, Adult(0));
        // RunUntil returns the time it took, here from being seated to the end of the show.
        EXPECT_NEAR(RunUntil([&] { return !toy->IsEquipped(); }), length, 0.1);
        ExpectFreeOnTheFloor(Adult(0));

        // One second is less than the shortest show, 3.2, so TakeOut interrupts a show that is
        // still running.
        Seat(*toy, Adult(1));
        RunSeconds(1);
        toy->TakeOut();
        ExpectFreeOnTheFloor(Adult(1));
        RunSeconds(3);
        EXPECT_EQ(toy->State(), ToyState::Empty);
    }
}

TEST_F(ArcadeTest, TheFairyPlaysOnlyTheHammer) {
    EnterWithAllMachines();
    auto& fairy = The<FairyGirlBehaviour>();
    EXPECT_FALSE(The<CottonCandyMachine>().EquipToy(&fairy));
    EXPECT_FALSE(The<ToyKaraoke>().EquipToy(&fairy));
    EXPECT_FALSE(Side("LeftSide").EquipToy(&fairy));
    // Must be an assertion: with the fairy refused, the hammer would be empty already and the
    // checks below would pass without any play.
    ASSERT_TRUE(The<HammerToy>().EquipToy(&fairy));
    RunUntil([] { return The<HammerToy>().State() == ToyState::Empty; }, 8);
    EXPECT_FALSE(fairy.IsInToy());
}

TEST_F(ArcadeTest, HockeyIsPlayedToTwoPoints) {
    EnterWithAllMachines();
    Seat(Side("LeftSide"), Adult(0));
    EXPECT_EQ(Score(), "");
    Seat(Side("RightSide"), Adult(1));
    EXPECT_THAT(Score(), HasSubstr("0 : 0"));

    // Both strikers reach across their halves to meet the puck, and not only nudge it: the loser of a point reaches
    // less far than its winner, and a match may be lost without a point.
    Rig& table = Object::Find("AirHockey")->FindChild("Looks")->RequireComponent<Rig>();
    const int strikers[] = {table.Data().FindBone("strikerLeft"), table.Data().FindBone("strikerRight")};
    // Starting from Nothing, each rectangle spans just the places its striker visits, so its width
    // is the sideways reach: from x 1.0 to 1.8 gives 0.8, which passes.
    Rect reach[2] = {Rect::Nothing(), Rect::Nothing()};
    RunUntil([&] {
        for (int side = 0; side < 2; ++side) reach[side].Include(table.BoneWorldPosition(strikers[side]));
        return !Side("LeftSide").HasAnimal();
    });
    for (const Rect& striker : reach) EXPECT_GT(striker.Width(), 0.75f);
    // The result is still on the board at the moment the left seat is freed, so it is read before
    // waiting for the players to land.
    EXPECT_THAT(Score(), AnyOf(HasSubstr("2 : 0"), HasSubstr("2 : 1"), HasSubstr("1 : 2"), HasSubstr("0 : 2")));
    ExpectFreeOnTheFloor(Adult(0));
    ExpectFreeOnTheFloor(Adult(1));
    EXPECT_EQ(Score(), "");
}

TEST_F(ArcadeTest, APlayerWhoLeavesEndsTheMatchAndTheOtherGivesUp) {
    EnterWithAllMachines();
    Seat(Side("LeftSide"), Adult(0));
    Seat(Side("RightSide"), Adult(1));
    RunSeconds(1);
    Side("LeftSide").TakeOut();
    EXPECT_EQ(Score(), "");
    // The remaining player's wait is counted from the other's leaving; the second already played
    // does not shorten it.
    EXPECT_NEAR(RunUntil([] { return !Side("RightSide").HasAnimal(); }), Side("RightSide").timeInToy, 0.1);
    EXPECT_EQ(Score(), "");
}

// Whoever sings on the karaoke stage, small, tall or flying, sings into the microphone: through the song its mouth
// keeps level with the grille, on average within 0.4, the tall singer's a little above it and the small one's below.
TEST_F(ArcadeTest, EverySingerSingsIntoTheMicrophone) {
    const UnicornTypes kinds[] = {UnicornTypes::SmallBlue, UnicornTypes::TallRainbow, UnicornTypes::DedozevAngel};
    SaveKeys keys = Owned(kinds, Stage::Grown, {{"BackstageVisited", "1"}, {"Karaoke_u", "1"}});
    // Sets the singers apart at x 4, 6 and 8.
    for (int id = 0; id < 3; ++id) keys[KindKey(kinds[id], "x")] = std::to_string(4 + 2 * id);
    Enter(Scenes::ArcadeRoom, keys);
    auto& stage = The<ToyKaraoke>();
    Rig& puppet = stage.Owner().FindChild("Looks")->RequireComponent<Rig>();
    const int head = puppet.Data().FindBone("micHead");
    for (int id = 0; id < 3; ++id) {
        BaseAnimalBehaviour& singer = Adult(id);
        SCOPED_TRACE(singer.Owner().Name());
        Seat(stage, singer);
        Rig& body = singer.animController->Owner().RequireComponent<Rig>();
        const int mouth = body.Data().FindBone("mouth");
        float sum = 0;
        // 60 samples 0.1 apart cover 6 seconds, well within the karaoke's show of 16, so the
        // singer is on stage for all of them.
        constexpr int SAMPLES = 60;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            RunSeconds(0.1);
            // The grille is the ball at the top of the head, 42 above its pivot.
            const Vec2 grille = puppet.BoneToWorld(head) * (puppet.Data().bones[head].pivot + Vec2(0, -42));
            // The differences keep their sign, so bobbing above and below the grille cancels out:
            // a sum of 18 averages 0.3 and passes, one of 30 averages 0.5 and fails.
            sum += body.BoneWorldPosition(mouth).y - grille.y;
        }
        EXPECT_LT(std::abs(sum / SAMPLES), 0.4f);
        // Frees the stage for the next singer without waiting for the song to end.
        stage.TakeOut();
        ExpectFreeOnTheFloor(singer);
    }
}

}  // namespace
}  // namespace tests
