/*
 * Builds small widget scenes from inline layout text, drives them with simulated taps, presses and
 * drags, and checks the scale, sounds, state and callbacks that result. Each scene has to exist
 * before its widgets are looked up by type or name, and time is then run forward so that
 * animations settle before a scale is read. The button tests use the shared fixture directly,
 * while the carousel tests extend it with a ready-made three-page scene and a count of finished
 * turns.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/frame/input/InputManager.h"
#include "game/ui/buttons/AnimatableButtonToggle.h"
#include "game/ui/buttons/HoldButton.h"
#include "game/ui/buttons/MultipleImageButton.h"
#include "game/ui/buttons/UIAnimatedButton.h"
#include "game/ui/scrolling/UIBoardCarousel.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using TapButtons = WidgetTest;

// The callback adds IsInteractive() instead of 1, so clicks reaches 1 only if the callback runs
// before the button is disabled.
TEST_F(TapButtons, OneShotCallsBackThenHidesDisablesAndForgets) {
    MakeUI("[{template: ui/round-button, scale: 2}]");
    auto& button = The<AnimatableButton>();
    int clicks = 0, lateClicks = 0;
    button.Hide(0);
    button.Initialize([&] { clicks += button.IsInteractive(); }, true, true, true);
    button.AddTriggerAction([&] { ++lateClicks; });
    RunSeconds(0.3);
    // Hide(0) came first, so this also shows that the button returns to its authored scale of 2,
    // not to 1.
    EXPECT_EQ(ScaleOf("Button"), 2);

    Tap("Button");
    RunSeconds(0.3);
    EXPECT_EQ(ScaleOf("Button"), 0);
    EXPECT_FALSE(button.IsInteractive());
    // Shown and enabled again by hand; otherwise the second tap would meet a hidden, disabled
    // button and the unchanged counts would prove nothing about forgotten callbacks.
    button.Show(0);
    button.Enable();
    Tap("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lateClicks, 1);
}

TEST_F(TapButtons, FollowTheRoomsInputEvenAfterBeingDisabled) {
    MakeUI("[{template: ui/round-button}]");
    InputManager::DisableInput();
    // Discards the sounds counted so far, so that the next reading covers the tap alone.
    SoundsStarted();
    Tap("Button");
    EXPECT_EQ(SoundsStarted(), 0u);
    EXPECT_EQ(ScaleOf("Button"), 1);

    // Disabled while input is off, yet the tap after EnableInput is expected to sound.
    The<AnimatableButton>().Disable();
    InputManager::EnableInput();
    Tap("Button");
    EXPECT_EQ(SoundsStarted(), 1u);
}

TEST_F(TapButtons, TabsSwitchEachOtherOffAndTheChosenOneIgnoresTaps) {
    MakeUI(
        "[{name: A, template: ui/tab, with: {others: B}, position: [-400, 0]}, {name: B, template: ui/tab, with: "
        "{others: A}}]");
    On<RectTransform>("A").SetAnchoredPosition({-700, 0});
    Tap("A");
    Tap("B");
    RunSeconds(1);
    SoundsStarted();
    Tap("B");
    EXPECT_EQ(SoundsStarted(), 0u);
    EXPECT_FALSE(On<AnimatableButtonToggle>("A").IsToggled());
    EXPECT_TRUE(On<AnimatableButtonToggle>("B").IsToggled());
    EXPECT_NEAR(ScaleOf("B"), 1, 1e-3);
}

TEST_F(TapButtons, ACurvePressLeavesNothingOnAButtonThatIsHiddenMeanwhile) {
    MakeUI("[{template: ui/toggle}]");
    const Vec2 at = MiddleOf("Toggle");
    Press(at);
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Toggle"), 0.9, 1e-3);
    Lift(at);
    // Hiding comes right after the lift, with no time run between them. A release animation that
    // kept writing the scale would bring the button back above 0 during the next second.
    The<AnimatableButton>().Hide(0);
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Toggle"), 0, 1e-3);
}

TEST_F(TapButtons, TriggersWorkAndBounceThePlainControlsAboveThem) {
    MakeUI(R"([
      {name: Switch, components: {RectTransform: {}, Toggle: {}, UIAnimatedButtonExtra: {curvesTemplate: ui/curves, amplitude: 0.5, otherButton: Echo}},
       children: [{components: [RectTransform, UIImage, UIAnimatedToggleEventTrigger]}]},
      {name: Echo, components: {RectTransform: {at: [500, 0]}, MultipleImageButton: {interactable: false}, UIAnimatedButton: {curvesTemplate: ui/curves}},
       children: [{name: Face, components: [RectTransform, UIImage, UIAnimatedButtonEventTrigger]}]}])");
    Press(MiddleOf("Switch"));
    RunSeconds(1);
    // Amplitude 0.5 holds the pressed control at 1 + 0.5. Echo is never touched here: it follows
    // through otherButton and, with no amplitude of its own, reaches 2.
    EXPECT_NEAR(ScaleOf("Switch"), 1.5, 1e-3);
    EXPECT_NEAR(ScaleOf("Echo"), 2, 1e-3);
    Lift(MiddleOf("Switch"));
    EXPECT_TRUE(The<Toggle>().IsOn());

    auto& echo = The<MultipleImageButton>();
    int clicks = 0;
    echo.OnClick.Subscribe([&] { ++clicks; }).Detach();
    EXPECT_EQ(On<UIImage>("Face").FadeColor(), echo.colors.disabled);
    // Not counted, as Echo is still not interactable; only the tap after the flag changes makes
    // clicks 1.
    Tap("Echo");
    echo.interactable = true;
    Tap("Echo");
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapButtons, APanelSaysNoOnlyWhileItIsDisabled) {
    MakeUI("[{name: Panel, components: [RectTransform, UIImage, CanvasGroup, UIClickDisabled]}]");
    for (const bool interactable : {true, false}) {
        On<CanvasGroup>("Panel").interactable = interactable;
        Tap("Panel");
        EXPECT_EQ(SoundsStarted(), interactable ? 0u : 1u);
    }
}

TEST_F(TapButtons, HoldRepeatsUntilTheFingerLifts) {
    MakeUI("[{name: Hold, components: [RectTransform, UIImage, HoldButton]}]");
    int repeats = 0;
    The<HoldButton>().WhilePointerDown.Subscribe([&] { ++repeats; }).Detach();
    Press(MiddleOf("Hold"));
    RunFrames(10);
    Lift(MiddleOf("Hold"));
    RunFrames(10);
    // A repeat that went on after the lift would add to this during the second ten frames and push
    // the total past 12.
    EXPECT_EQ(repeats, 12);
}

class Carousel : public WidgetTest {
protected:
    Carousel() {
        // One pixel to a unit, so that distances are exact.
        Screen::SetSize(2048, 1536);
        MakeUI(R"([{name: Carousel,
          components: {RectTransform: {anchor: stretch}, UIImage: {}, UIBoardCarousel: {boards: [A, B, C], boardWidth: 1000, leftArrow: Left, rightArrow: Right}},
          children: [{components: [RectTransform, UIBoard], each: [{name: A}, {name: B}, {name: C}]},
                     {name: Left, components: {RectTransform: {anchor: left}, UIImage: {}, UIBoardArrow: {}}},
                     {name: Right, components: {RectTransform: {anchor: right}, UIImage: {}, UIBoardArrow: {}}}]}])");
        carousel = The<UIBoardCarousel>();
        carousel->OnRotateEnd.Subscribe([this] { ++ends; }).Detach();
    }

    // Calls the drag handlers directly, starting from the middle of the screen. The end event
    // carries no position, so the distance has to come from the two calls before it. A negative
    // distance leads to the next page, and the second that follows lets the turn finish.
    void Drag(float distance) const {
        carousel->OnBeginDrag({.position = {1024, 768}});
        carousel->OnDrag({.position = {1024 + distance, 768}});
        carousel->OnEndDrag({});
        RunSeconds(1);
    }

    Handle<UIBoardCarousel> carousel;
    int ends = 0;
};

TEST_F(Carousel, ADragOfAHundredTurnsItWhereThereIsAPage) {
    // Each pair is a drag and the page expected after it, carried over from the pair before. 300
    // on page 0 and the second -400 on page 2 have no page to go to; 99 either way falls short,
    // while exactly 100 is enough.
    const std::pair<float, int> steps[] = {{300, 0},  {-100, 1}, {99, 1},  {-99, 1},
                                           {-400, 2}, {-400, 2}, {100, 1}, {100, 0}};
    for (int drags = 0; const auto& [distance, page] : steps) {
        SCOPED_TRACE(drags);
        Drag(distance);
        EXPECT_EQ(carousel->CurrentIndex(), page);
        // Drags that spring back to the same page also report one end each.
        EXPECT_EQ(ends, ++drags);
        const auto shown = Object::FindComponents<UIBoard>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0]->Position().x, 0, 0.01);
        // The comparison gives 0 or 1, which is the expected scale: the left arrow vanishes on
        // page 0 and the right one on page 2.
        EXPECT_EQ(ScaleOf("Left"), page > 0);
        EXPECT_EQ(ScaleOf("Right"), page < 2);
    }
}

TEST_F(Carousel, UsesNoMoreBoardsThanItHasAndStandsStillWithOne) {
    carousel->SetBoardCount(20);
    Tap("Right");
    // With the tap this asks for six turns, the five calls having no frames between them, yet it
    // must stop at C, the last of three boards, despite the count of 20.
    for (int click = 0; click < 5; ++click) carousel->ClickRight();
    RunSeconds(1);
    EXPECT_NEAR(On<UIBoard>("C").Position().x, 0, 0.01);

    carousel->SetBoardCount(1);
    Drag(-500);
    EXPECT_EQ(On<UIBoard>("A").Position().x, 0);
    EXPECT_FALSE(Named("Left").IsActive() || Named("Right").IsActive() || Named("C").IsActive());
}

}  // namespace
}  // namespace tests
