/*
 * Runs a minigame's life from its start to a win, a loss, a replay or the way back to the room, on
 * a small scene written by the fixture. TestGame supplies just a level number and a fade, so the
 * behaviour under test is that of BaseMinigameController and the popups it opens. The fixture
 * enters the scene and gathers the ad reports, which the tests then compare with how the game was
 * left.
 */
#include "game/frame/activities/ActivityExitButton.h"
#include "game/frame/activities/BaseMinigameController.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/ui/FadeController.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/analytics/AnalyticsGate.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

class TestGame final : public BaseMinigameController {
    int GetLevel() const override { return 7; }
    void BeginGame() override { FadeController::FadeOut(); }
};

class ActivitiesTest : public GameTest {
protected:
    ActivitiesTest() {
        // The scene text below names TestGame as a component, so the type has to be registered
        // before that scene is entered.
        ContentTypes::AddComponents<TestGame>();
        WriteContent("scenes.yaml", "{OrvantaIntro: frame/logo, Intro: , Room: room/room, Jumper: game}");
        WriteContent("game.scene.yaml", R"(
            objects:
              - components: {TestGame: {scene: Jumper, minigameType: Jumper}}
              - template: ui/fade-cover
              - components: {RectTransform: {}, Canvas: {}, UIImage: {}, PopupsManager: {background: Dim}}
                children:
                  - {name: Dim, components: [RectTransform, UIImage]}
                  - {name: Exit, components: [RectTransform, ActivityExitButton]}
                  - {name: Won, active: false, components: {RectTransform: {}, PopupController: {popupType: Win}}}
                  - {name: Lost, active: false, components: {RectTransform: {}, PopupController: {popupType: Lose}}}
                  - name: Offer
                    active: false
                    components: {RectTransform: {}, PopupController: {popupType: WatchAdToContinue}})");
        Enter(Scenes::Jumper);
        RunSeconds(1);
    }

    std::vector<std::string> adReports;
    // Declared after adReports, so it is destroyed first and the callback never outlives the
    // vector it fills. As a member initializer it is already listening when the constructor body
    // enters the scene.
    Subscription watch = AnalyticsGate::OnEvent().Subscribe([this](const AnalyticsEvent& event) {
        if (event.category == "AverageAdsPerLevel") adReports.push_back(event.action + "/" + event.label);
    });
};

TEST_F(ActivitiesTest, AWonLevelIsReportedOnceAndTheRoomLearnsWhatWasPlayed) {
    The<TestGame>().EndGame(true, 7);
    EXPECT_NE(Object::Find("Won"), nullptr);

    The<TestGame>().GoToRoom();
    // The room is already on its way, so this second request must neither replace it nor send
    // another report.
    The<TestGame>().ReloadScene();
    RunSeconds(0.5);
    EXPECT_EQ(ActiveScene(), Scenes::Room);
    EXPECT_EQ(TempDataManager::Get().lastRoom, Scenes::Jumper);
    EXPECT_THAT(adReports, testing::ElementsAre("Jumper/Level 7"));
}

TEST_F(ActivitiesTest, ALostLevelWithNoAdToContinueCanBePlayedAgain) {
    // A handle rather than a reference, because the reload destroys this game and the test then
    // asks whether it is gone.
    const Handle<TestGame> first = The<TestGame>();
    first->EndGame(false, 7);
    EXPECT_NE(Object::Find("Offer"), nullptr);
    first->ShowAd();
    RunSeconds(1);
    EXPECT_NE(Object::Find("Lost"), nullptr);

    first->ReloadScene();
    RunSeconds(0.5);
    EXPECT_FALSE(first);
    EXPECT_EQ(ActiveScene(), Scenes::Jumper);
    // Replaying does not count as coming from the minigame: lastRoom stays Room, where GoToRoom
    // would have made it Jumper.
    EXPECT_EQ(TempDataManager::Get().lastRoom, Scenes::Room);
    EXPECT_THAT(adReports, testing::IsEmpty());
}

TEST_F(ActivitiesTest, TheExitButtonCallsBackOnceTheScreenIsCovered) {
    int exits = 0;
    auto& button = The<ActivityExitButton>();
    button.Initialize([&] { ++exits; });
    button.OnPointerClick({});
    RunSeconds(0.4);
    EXPECT_EQ(exits, 0);
    RunSeconds(0.2);
    // The callback is still pending 0.4 seconds after the first click. This second click, at 0.6,
    // must not lead to a second call.
    button.OnPointerClick({});
    RunSeconds(1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace tests
