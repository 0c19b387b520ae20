/*
 * Runs meeting scripts between the fairy and one adult and checks that both are let go at the
 * right moment. Perform sets up the room, the fairy and the adult's state before the script
 * starts, and the script reports its end through a callback that is counted. The adult's return to
 * Waiting and that count are judged separately, since one can happen without the other. Where the
 * two meet is worked out from plain positions, with no room at all.
 */
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "tests/game/creatures/AdultsTest.h"

namespace tests {
namespace {

using enum AnimalState;
using Script = CharacterInteractionManager::Script;

class FairyScript : public AdultsTest {
protected:
    // Can be called again within a test: it enters the room anew and replaces the fairy, but
    // releases keeps counting from where it was.
    void Perform(const Script& script) {
        Enter(Scenes::Room, Adults(1));
        fairy = Make("components: [{Rig: {rig: creatures/fairy/fairy}}, FairyGirlAnimationsData]")
                    .GetComponent<FairyGirlAnimationsData>();
        Adult().SetState(InteractingWithFairy);
        The<CharacterInteractionManager>().Perform(script, {fairy, Adult(), [this] { ++releases; }});
    }

    Handle<FairyGirlAnimationsData> fairy;
    int releases = 0;
};

TEST_F(FairyScript, RecoloursTheHairAtItsStepAndThenLetsBothGo) {
    Perform(Script::Load("creatures/meetings/hair-magic"));
    const auto hair = [] { return PlayerDataManager::GetCurrentHairColorUnicorn(Adult().Kind()); };
    // More than half a second must pass, which shows that the colour changes at its own step and
    // not when the script starts.
    EXPECT_GT(RunUntil([&] { return hair() != HairColor::Default; }), 0.5);
    PickUp(Adult());
    EXPECT_EQ(Adult().State(), InteractingWithFairy);
    EXPECT_EQ(releases, 0);

    RunUntil(Adult(), Waiting, 5);
    EXPECT_EQ(releases, 1);
}

TEST_F(FairyScript, AStepThatWaitsForNoClipEndsAtOnce) {
    // Neither step names a clip to wait for, so Perform runs through both before it returns. No
    // frame is run before the checks.
    WriteContent("silent.data.yaml", R"(
fairyOffset: [1, 0, 0]
interactionSteps:
  - {callbackType: UnicornAnim, unicornAnim: {animations: [{animation: FaceSad, track: Face}]}}
  - {callbackType: FairyAnim, fairyAnim: {animations: [Dance_Waving, Dance_Idle]}}
)");
    Perform(Script::Load("silent"));
    EXPECT_EQ(Adult().State(), Waiting);
    EXPECT_EQ(releases, 1);
}

TEST_F(FairyScript, StopsWhenEitherPlayerVanishes) {
    Perform(Script::Load("creatures/meetings/hello"));
    fairy->Owner().DestroyNow();
    RunUntil(Adult(), Waiting, 0.1);
    // With the fairy gone the adult is freed but the callback is not called. When the adult goes
    // instead, it is called once, and since the count was still 0 it ends at 1.
    EXPECT_EQ(releases, 0);

    Perform(Script::Load("creatures/meetings/hello"));
    Adult().Owner().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(releases, 1);
}

TEST_F(FairyScript, NoneIsChosenFromAnEmptyList) {
    Make("components: {CharacterInteractionManager: {fairyUnicornInteractions: []}}");
    EXPECT_FALSE(The<CharacterInteractionManager>().ChooseScript());
}

TEST_F(FairyScript, WhoeverWasDraggedGoesToTheOther) {
    const FairyInteractionWithUnicorn script{.fairyOffset = {1, 0, 0}};
    const Vec3 flying{5, 3, 1}, standing{2, 0, -1};
    // The one not dragged keeps its place and the other is set beside it. On the left the fairy
    // gets x = 2 - 1 = 1 with the adult's height and depth.
    const auto fairyComes = script.PreparePositions({flying, true}, {standing, false}, Direction::Left);
    EXPECT_EQ(fairyComes.fairy, Vec3(1, 0, -1));
    EXPECT_EQ(fairyComes.animal, standing);

    const auto animalComes = script.PreparePositions({flying, false}, {standing, true}, Direction::Right);
    EXPECT_EQ(animalComes.fairy, flying);
    // The fairy is to be on the right, so the adult stands one unit left of her: x = 5 - 1 = 4. It
    // takes her depth of 1 but stays at height 0, not at her 3.
    EXPECT_EQ(animalComes.animal, Vec3(4, 0, 1));
}

}  // namespace
}  // namespace tests
