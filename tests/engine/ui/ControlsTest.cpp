/*
 * Drives buttons, toggles, sliders and scroll views with a simulated finger and checks what they
 * show and report. Show builds the controls from text, Tap presses and lets go, and Pull leaves
 * the finger down until Lift, so a test can look at a control while it is held. Frames are run
 * where a fade, a glide or a spring needs time to finish. Rectangles and finger positions have y
 * up from the bottom left corner.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "tests/engine/ui/UITest.h"

namespace tests {
namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, AButtonShowsItsStateAndObeysItsGroup) {
    Show(R"(
  - name: Group
    components: [RectTransform, CanvasGroup]
    children: [{name: Go, components: [RectTransform, UIImage, Button]}])");
    Button& button = Get<Button>("Go");
    int clicks = 0;
    const Subscription counting = button.OnClick.Subscribe([&clicks] { ++clicks; });

    // Six units of movement are still a click and not a drag, and the ten frames give the colour
    // time to fade to its pressed value.
    Pull({1024, 768}, {1030, 768}, 10);
    EXPECT_EQ(button.targetGraphic->FadeColor(), button.colors.pressed);
    Lift();
    EXPECT_EQ(clicks, 1);

    Get<CanvasGroup>("Group").interactable = false;
    // Lets the disabled colour finish fading in before it is compared.
    RunFrames(10);
    Tap({1024, 768});
    EXPECT_EQ(button.targetGraphic->FadeColor(), button.colors.disabled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleSwapsItsLooksAndReportsOnlyChanges) {
    Show(R"(
  - name: Music
    components: [RectTransform, UIImage, {Toggle: {isOn: true, whenOn: Note, whenOff: Cross}}]
    children: [{name: Note}, {name: Cross}])");
    std::vector<bool> changes;
    const Subscription noting = Get<Toggle>("Music").OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(Named("Note").IsActive() && !Named("Cross").IsActive());
    Tap({1024, 768});
    // The tap has already turned the toggle off, so this sets the value it has and must add no
    // second report.
    Get<Toggle>("Music").SetOn(false);
    EXPECT_TRUE(!Named("Note").IsActive() && Named("Cross").IsActive());
    EXPECT_THAT(changes, testing::ElementsAre(false));
}

TEST_F(ControlsTest, ASliderJumpsToATapButNotWhenItsKnobIsTaken) {
    Show(R"(
  - name: Volume
    components:
      - RectTransform: {anchor: bottom-left, size: [1000, 100]}
      - UIImage: {}
      - Slider: {maxValue: 10, fill: Fill, handle: Knob}
    children:
      - {name: Fill, components: [{RectTransform: {anchor: stretch}}]}
      - {name: Knob, components: [RectTransform]})");
    Tap({300, 50});
    // The slider is 1000 wide for values 0 to 10, so a tap at 300 gives 3 and fills 300.
    EXPECT_THAT(RectAt("Fill"), Covers(0, 0, 300, 100));
    // The knob is 100 wide and centred at 300, so a finger at 340 takes hold of it. It moves by
    // the finger's 200 to 500, value 5; a jump to the finger would end at 5.4.
    Pull({340, 50}, {540, 50}, 4);
    Lift();
    EXPECT_NEAR(Get<Slider>("Volume").Value(), 5, 0.001);
    // The finger goes far past the end, but the value stops at 10 and centres the knob on 1000.
    Pull({500, 50}, {1900, 50}, 4);
    EXPECT_THAT(RectAt("Knob"), Covers(950, 0, 1050, 100));
}

/// A view 500 high on a list 2000 high, whose first item is a button.
class ScrollViewTest : public UITest {
protected:
    ScrollViewTest() {
        Show(R"(
  - name: View
    active: false
    components:
      - RectTransform: {anchor: bottom-left, size: [500, 500]}
      - UIImage: {}
      - ScrollView: {content: List, verticalScrollbar: Bar}
    children:
      - name: List
        components: [{RectTransform: {anchor: stretch-top, pivot: top}}, VerticalLayout, {ContentSizeFitter: {height: true}}]
        children:
          - {name: First, components: [{RectTransform: {size: [500, 400]}}, UIImage, Button]}
          - {name: Rest, components: [{RectTransform: {size: [500, 1600]}}]}
      - name: Bar
        components:
          - RectTransform: {anchor: stretch-right}
          - UIImage: {}
          - Scrollbar: {direction: BottomToTop, handle: Thumb}
        children: [{name: Thumb, components: [{RectTransform: {anchor: stretch}}]}])");
        // The view starts inactive so that these listeners are in place before its first layout
        // and hear its first report. Detach keeps them subscribed after the returned object is
        // gone.
        View().OnValueChanged.Subscribe([this](Vec2 position) { reports.push_back(position.y); }).Detach();
        Get<Button>("First").OnClick.Subscribe([this] { ++clicks; }).Detach();
        Named("View").SetActive(true);
        RunFrames(3);
    }

    static ScrollView& View() { return Get<ScrollView>("View"); }
    // Is 0 at the top of the list and 1500, the 2000 of the list less the 500 of the view, at the
    // bottom. The normalized position runs the other way, from 1 at the top to 0.
    static float Scrolled() { return Get("List").AnchoredPosition().y; }

    std::vector<float> reports;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ReportsOnceAfterItsFirstLayoutAndWorksWithItsScrollbar) {
    EXPECT_THAT(reports, testing::ElementsAre(1));
    // A quarter of the list is in view, so the thumb takes a quarter of the bar, 125 of 500, and
    // starts at the top.
    EXPECT_THAT(RectAt("Thumb"), Covers(400, 375, 500, 500));
    // The thumb has 500 - 125 = 375 to travel, just the length of this pull, so the list goes all
    // the way to its end.
    Pull({450, 400}, {450, 25}, 5);
    Lift();
    EXPECT_NEAR(Scrolled(), 1500, 0.01);
    EXPECT_NEAR(reports.back(), 0, 0.001);
}

TEST_F(ScrollViewTest, AFlickFromAButtonGlidesOnWithoutAClickAndARestingFingerDoesNot) {
    // The finger starts on the first item, a button covering heights 100 to 500. Dragging the list
    // must take the touch away from it, hence no click at the end.
    Pull({100, 150}, {100, 350}, 10);
    EXPECT_NEAR(Scrolled(), 200, 0.01);
    Lift();
    RunFrames(200);
    EXPECT_GT(Scrolled(), 600);
    EXPECT_EQ(View().Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0);

    const float start = Scrolled();
    Pull({100, 350}, {100, 150}, 10);
    // Resting before the lift lets the speed of the drag die away, so the list stays where the
    // finger left it.
    RunFrames(20);
    Lift();
    RunFrames(30);
    EXPECT_NEAR(Scrolled(), start - 200, 0.01);
}

TEST_F(ScrollViewTest, TheEndsGiveWayAndSpringBack) {
    Pull({100, 450}, {100, 50}, 10);
    // The list is already at its top, so a pull of 400 the wrong way moves it by less than half of
    // that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Lift();
    RunFrames(90);
    EXPECT_EQ(Scrolled(), 0);
    // Once the list is back in place, still frames must bring no more reports.
    reports.clear();
    RunFrames(5);
    EXPECT_THAT(reports, testing::IsEmpty());

    View().SetNormalizedPosition(Vertical, 0);
    // Without this item the list is 400 high, less than the view's 500. Its old scroll of 1500 no
    // longer fits, so it has to settle with its first item at the top.
    Named("Rest").SetActive(false);
    RunFrames(90);
    EXPECT_THAT(RectAt("First"), Covers(0, 100, 500, 500));
}

}  // namespace
}  // namespace tests
