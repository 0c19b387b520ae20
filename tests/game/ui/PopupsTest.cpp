/*
 * Drives popups, minigame result screens, messages and bubbles through small YAML layouts,
 * simulated time and taps on named widgets. One fixture turns show and hide events into strings in
 * a single list, so a test can compare their whole order at once. Another puts a recording
 * minigame behind the result popups and checks which of its methods the buttons reach. A popup
 * takes time to appear, so tests that need a button to answer run 0.6 simulated seconds before
 * they tap it.
 */
#include "game/frame/activities/BaseMinigameController.h"
#include "game/ui/FadeController.h"
#include "game/ui/popups/GlobalMessage.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/MinigamePopups.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupButtonNotification.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

// Shop and Bonus are built from the same template and differ in clickAnywhere, so only Bonus is
// set to close by a tap beside its button. Both handlers append to one list, which keeps the order
// between shows and hides.
class PopupFrame : public WidgetTest {
protected:
    PopupFrame() {
        Make(R"(
template: ui/popups
children:
  - {name: Shop, template: ui/popup, components: {PopupController: {popupType: Shop}}}
  - {name: Bonus, template: ui/popup, components: {PopupController: {popupType: BonusCoins, clickAnywhere: true}}}
  - template: ui/buy
)");
        PopupsManager::OnPopupShow().Subscribe([this](Popups kind) { heard.emplace_back(EnumName(kind)); }).Detach();
        PopupsManager::OnPopupHide().Subscribe([this] { heard.emplace_back("hide"); }).Detach();
    }

    std::vector<std::string> heard;
};

// ShowPopup announces the hiding of the popup it replaces, while TryShowPopup closes it silently
// and announces only the new one.
TEST_F(PopupFrame, ShowClosesOthersWithEventsAndTryShowWithout) {
    PopupsManager::ShowPopup(Popups::Shop);
    PopupsManager::ShowPopup(Popups::BonusCoins);
    EXPECT_TRUE(PopupsManager::TryShowPopup(Popups::Shop));
    EXPECT_FALSE(Named("Bonus").IsActive());
    RunSeconds(0.6);

    PopupsManager::ShowPopup(Popups::Shop);
    // Checked before a frame runs: Shop has grown to full size during the 0.6 seconds, and showing
    // it again must not start its growth over.
    EXPECT_EQ(ScaleOf("Shop"), 1) << "it must not appear anew";
    EXPECT_NEAR(On<UIImage>("Dim").color.a, 0x9e / 255.f, 1e-6);
    Tap("CloseButton");
    // In order: Shop shown; Shop hidden for BonusCoins; BonusCoins shown; Shop shown by
    // TryShowPopup with no "hide" before it; Shop shown again while already open, again with no
    // "hide"; and the "hide" of the close button.
    EXPECT_THAT(heard, ElementsAre("Shop", "hide", "BonusCoins", "Shop", "Shop", "hide"));
    EXPECT_FALSE(PopupsManager::HasActivePopup());
    EXPECT_FALSE(Named("Dim").IsActive());
}

TEST_F(PopupFrame, ItsCloseButtonLeavesTheClickToTheClose) {
    PopupsManager::ShowPopup(Popups::Shop);
    RunSeconds(0.6);
    // Called for its side effect: it takes the sounds of the popup's appearance, so that the count
    // below holds just those of the tap.
    SoundsStarted();
    Tap("CloseButton");
    EXPECT_FALSE(PopupsManager::HasActivePopup());
    EXPECT_EQ(SoundsStarted(), 1u) << "one click, not two at once";
}

// Both ways of asking must clean up when they fail: the popup that was open is closed, and the dim
// goes with it.
TEST_F(PopupFrame, AFailedRequestLeavesNoDimBehind) {
    PopupsManager::ShowPopup(Popups::Shop);
    // Shop exists but is not a PopupMinigameWin, so the request fails on the type. The ShowPopup
    // call further down fails on a kind that the fixture does not add.
    EXPECT_FALSE(PopupsManager::TryShowPopup<PopupMinigameWin>(Popups::Shop));
    EXPECT_FALSE(Named("Shop").IsActive() || Named("Dim").IsActive() || PopupsManager::HasActivePopup());

    PopupsManager::ShowPopup(Popups::Shop);
    EXPECT_FALSE(PopupsManager::ShowPopup(Popups::Win));
    EXPECT_FALSE(Named("Shop").IsActive() || Named("Dim").IsActive() || PopupsManager::HasActivePopup());
}

TEST_F(PopupFrame, ClickAnywhereWaitsUntilItHasAppeared) {
    PopupsManager::ShowPopup(Popups::BonusCoins);
    // This tap comes within the first frames of the popup's growth and must be ignored. The same
    // tap half a second later closes it.
    Tap("Dim");
    EXPECT_TRUE(PopupsManager::HasActivePopup());
    RunSeconds(0.5);
    Tap("Dim");
    EXPECT_FALSE(PopupsManager::HasActivePopup());
}

TEST_F(PopupFrame, APurchaseThatIsClosedIsReportedOnce) {
    std::vector<bool> results;
    PopupController& buy = *PopupsManager::GetPopup(Popups::Buy);
    // Set before the popup is shown, because its button is expected to carry the price at once.
    // The callback writes into a local vector, so it must not be called after the test has ended.
    buy.buyData = BuyData{.price = 25, .onCompleted = [&](bool bought) { results.push_back(bought); }};
    PopupsManager::ShowPopup(Popups::Buy);
    EXPECT_EQ(Named("BuyButton").GetComponentInChildren<UILabel>()->Text(), "25");
    PopupsManager::CloseActivePopup();
    // Closing has already reported false and used up the buy data. A late Buy finds none, so it
    // logs an error and does not report a second result.
    buy.Buy();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre("Buy data not found"));
}

TEST_F(PopupFrame, APurchaseGoesThroughWhileTheCoinsLast) {
    Save({{"Coins", "30"}});
    std::vector<bool> results;
    PopupController& buy = *PopupsManager::GetPopup(Popups::Buy);
    // The first round pays 25 of the 30 coins and reports true. The second finds 5, which is less
    // than 25, so it reports false, logs the error and leaves the 5 alone. The popup closes either
    // way, and each round needs buy data of its own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        buy.buyData = BuyData{.price = 25, .onCompleted = [&](bool bought) { results.push_back(bought); }};
        PopupsManager::ShowPopup(Popups::Buy);
        RunSeconds(0.6);
        Tap("BuyButton");
        EXPECT_FALSE(PopupsManager::HasActivePopup());
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(SavedData::GetInt("Coins"), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not enough coins"));
}

// Restart and ExitGame just write down that they were called, so a test can go on tapping
// afterwards. The other overrides return fixed values that can be recognised in the labels.
class RecordingMinigame final : public BaseMinigameController {
public:
    void Restart() override { calls.emplace_back("restart"); }
    void ExitGame() override { calls.emplace_back("exit"); }
    bool AllowsRestart() const override { return allowsRestart; }
    int GetLevel() const override { return 4; }
    std::string GetLevelText() const override { return "Level 4"; }
    RewardData GenerateRewardData() override { return {.score = 12, .highscore = 30, .coinsCollected = 7}; }

    bool allowsRestart = true;
    std::vector<std::string> calls;
};

class MinigamePopups : public WidgetTest {
protected:
    MinigamePopups() { Make("template: ui/minigame/popups"); }

    // Waits for the popup to grow before it measures the button, then presses and lifts at that
    // one point, so the finger does not follow a button that moves in between.
    static void TapOnceShown(std::string_view name) {
        RunSeconds(0.6);
        const Vec2 at = Object::Find(name)->RequireComponent<RectTransform>().ScreenRect().Center();
        Press(at);
        Lift(at);
    }

    static std::string ShownIn(std::string_view name) {
        return Object::Find(name)->GetComponentInChildren<UILabel>()->Text();
    }

    // Members are initialised before the constructor's body runs, so the minigame already exists
    // when the popups are made.
    RecordingMinigame& minigame = Object::Create("Minigame").AddComponent<RecordingMinigame>();
};

TEST_F(MinigamePopups, ALossOffersToContinueAndThenToRestart) {
    minigame.EndGame(false, 4);
    EXPECT_EQ(ShownIn("Level"), "Level 4");
    EXPECT_FALSE(Object::Find("AdButton")) << "rewarded ads are off";
    // After a loss, closing the first popup does not leave the game: it leads on to the result
    // popup, whose three numbers come from GenerateRewardData.
    TapOnceShown("CloseButton");
    EXPECT_EQ(ShownIn("Score") + " " + ShownIn("Best") + " " + ShownIn("Coins"), "12 30 7");
    TapOnceShown("RestartButton");
    TapOnceShown("ExitButton");
    EXPECT_THAT(minigame.calls, ElementsAre("restart", "exit"));

    minigame.allowsRestart = false;
    // Leads to the result popup again, this time for a minigame that forbids a restart, so that
    // button must be missing.
    minigame.UserHideWatchAdPopUp();
    EXPECT_FALSE(Object::Find("RestartButton"));
}

TEST_F(MinigamePopups, BothButtonsOfAWinLeaveTheGame) {
    minigame.EndGame(true, 4);
    TapOnceShown("ExitButton");
    TapOnceShown("CloseButton");
    EXPECT_THAT(minigame.calls, ElementsAre("exit", "exit"));
}

using Messages = WidgetTest;

TEST_F(Messages, TheGlobalOneStaysThreeSecondsFromTheLastRequestOrUntilAFade) {
    Make("template: ui/global-message");
    Make("template: ui/fade-cover");
    const Object& panel = Named("GlobalMessage");
    EXPECT_FALSE(panel.IsActive());
    // The second request comes 2.9 seconds after the first. The panel is still there 5.8 seconds
    // after the first one, which shows that each request starts the three seconds anew; 0.2
    // seconds later it is 3.1 seconds past the last request and gone.
    for (int request = 0; request < 2; ++request) {
        GlobalMessage::Show();
        RunSeconds(2.9);
        EXPECT_TRUE(panel.IsActive());
        EXPECT_NEAR(panel.LocalScale().x, 1, 0.01);
    }
    RunSeconds(0.2);
    EXPECT_FALSE(panel.IsActive());
    GlobalMessage::Show();
    // No frame runs between the fade and the check, so the fade has to hide the panel at once.
    FadeController::FadeOut();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Messages, APanelCallsOnlyItsLatestAskerBack) {
    MakeUI(
        "[{components: {MessagePopup: {messageObject: Label, messageText: Label}}, children: [{template: ui/label, "
        "active: false}]}]");
    int closed = 0;
    // The two callbacks add different amounts, so the sum tells which ran: 1 means just the
    // second, 10 just the first, 11 both.
    MessagePopup::ShowMessage("First", [&] { closed += 10; });
    MessagePopup::ShowMessage("Second", [&] { ++closed; });
    EXPECT_EQ(The<UILabel>().Text(), "Second");
    The<MessagePopup>().Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Named("Label").IsActive());
}

TEST_F(Messages, AOneTimeMarkStaysAwayOnceRemoved) {
    // The first round finds the mark due and removes it, which is remembered under the key "seen".
    // The second builds the screen anew in the same game and must find the mark gone from the
    // start.
    for (const bool due : {true, false}) {
        Object& screen = MakeUI(
            "[{template: ui/exclamation-mark, components: {PopupButtonNotification: {exclamationMark: ., key: "
            "seen}}}]");
        auto& notification = The<PopupButtonNotification>();
        notification.Init();
        EXPECT_EQ(notification.exclamationMark->IsShowing(), due);
        notification.RemoveOneTimeNotification();
        EXPECT_FALSE(notification.IsNotified() || notification.exclamationMark->IsShowing());
        // Without this the old screen would still be there in the second round, and The could not
        // tell the two notifications apart.
        screen.DestroyNow();
    }
}

// Grows to full size in BeginShow and shrinks to nothing in every other state.
struct Bubble final : PopupBase {
    void Tick() override { ScaleTowards(state == PopupState::BeginShow ? 1 : 0); }
};

TEST_F(Messages, ABubbleThatWasNeverActiveCanBeShownAndClosed) {
    // Makes the type known to the content loader, so that the YAML further down can name Bubble as
    // a component.
    ContentTypes::AddComponents<Bubble>();
    auto& bubble = Make("{name: Bubble, active: false}").AddComponent<Bubble>();
    bubble.Show();
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Bubble"), 1, 0.01);

    const Object& button =
        Make("components: {UIButtonClosePopupOnClick: {popup: .}, Bubble: {defaultState: BeginShow}}");
    button.GetComponent<UIButtonClosePopupOnClick>()->Close();
    EXPECT_EQ(button.GetComponent<Bubble>()->State(), PopupState::BeginHide);
    EXPECT_EQ(SoundsStarted(), 1u);
    // Passing true skips the shrinking: the scale is 0 with no frame run.
    bubble.Hide(true);
    EXPECT_EQ(ScaleOf("Bubble"), 0);
}

}  // namespace
}  // namespace tests
