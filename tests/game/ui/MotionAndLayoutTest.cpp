/*
 * Checks components that move, scale or destroy objects, and layouts that answer to the shape of
 * the window. The Movers tests build a tree, run time and compare positions and scales with values
 * worked out by hand. The ScreenShapes tests stand on a canvas with a DimensionsChangeListener
 * made in the fixture's constructor; most of them then set a window size or use touches and
 * scrollbars. Frames have to run between a change and its check, because followers and layouts
 * catch up during a frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/controls/Slider.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/ui/Fade.h"
#include "game/ui/layout/Backgrounds.h"
#include "game/ui/layout/LayoutFixes.h"
#include "game/ui/layout/UIScrollRectContentScaler.h"
#include "game/ui/lerps/LerpBase.h"
#include "game/ui/motion/GoToTarget.h"
#include "game/ui/motion/Lifetime.h"
#include "game/ui/motion/ObjectShake.h"
#include "game/ui/motion/TweenLoops.h"
#include "game/ui/motion/ZoomTarget.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

using Movers = WidgetTest;

TEST_F(Movers, FollowersTakeTheirShareOfATargetsMove) {
    Make(R"(
children:
  - {name: Target, position: [10, 4, 0]}
  - {name: Mirror, position: [1, 1], components: {MirrorTargetMovement: {target: Target, weight: 0.5}}}
  - {name: Layer, position: [1, 1], components: {HorizontalParallax: {target: Target, rate: 0.5}, VerticalParallax: {target: Target, rate: -1}}}
  - {name: Column, position: [1, 1], components: {UIFollowXPosition: {rectTransformToFollow: Target}}}
  - {name: Shade, components: {Sprite: {}, Shadow: {target: Target, offset: 0.1}}}
  - {name: Spot, position: [0, 4.4], scale: 2, components: {FollowingShadow: {transformToFollow: Target}}}
  - {name: Rope, components: {LineRenderer: {}, AttachRope: {point1: Mirror, point2: Target}}}
)");
    // Mirror works from how far its target moves, so this frame lets it note where the target
    // starts. It must not move yet.
    RunFrames();
    EXPECT_EQ(Named("Mirror").Position(), Vec3(1, 1, 0)) << "the target has not moved yet";
    Named("Target").Translate({2, 2, 2});
    // Followers keep following an inactive target; just the shadow's sprite goes off with it.
    Named("Target").SetActive(false);
    RunFrames();
    // Half of the move (2, 2, 2) is added to (1, 1, 0).
    EXPECT_EQ(Named("Mirror").Position(), Vec3(2, 2, 1));
    // Parallax counts from the target's position, not from its move: 1 + 0.5 * 12 = 7 across and 1
    // - 1 * 6 = -5 up.
    EXPECT_EQ(Named("Layer").Position(), Vec3(7, -5, 0));
    EXPECT_EQ(Named("Column").Position(), Vec3(12, 1, 0));
    // The shade stands at the height the room gives for the target's z of 2, raised by its offset,
    // and 0.01 away from it in depth.
    EXPECT_TRUE(Approximately(Named("Shade").Position(), Vec3(12, RoomRestrictions::GetYFromZ(2) + 0.1f, 2.01f)));
    EXPECT_FALSE(On<Sprite>("Shade").IsEnabled());
    EXPECT_NEAR(ScaleOf("Spot"), 2, 1e-5);
    // The first point is Mirror's new place, so the rope has to read its ends after the followers
    // of the same frame have moved.
    EXPECT_THAT(The<LineRenderer>().points, ElementsAre(Vec3(2, 2, 1), Vec3(12, 6, 2)));
}

TEST_F(Movers, AShakeReturnsToItsPlaceEvenIfStartedTwice) {
    const Object& jelly = Make("{position: [3, 3], components: {ObjectShake: {startOnAwake: true}}}");
    RunSeconds(0.25);
    EXPECT_NE(jelly.Position(), Vec3(3, 3, 0));
    // The object is off its place at this moment. A restart that took the current position as home
    // would leave it displaced when the shake ends.
    The<ObjectShake>().StartShake();
    RunSeconds(1);
    EXPECT_EQ(jelly.Position(), Vec3(3, 3, 0));

    The<ObjectShake>().UpdateShakeParameters(1, 2, 0);
    The<ObjectShake>().StartShake();
    RunSeconds(3.2);
    EXPECT_NE(jelly.Position(), Vec3(3, 3, 0));
    // No frame runs between this call and the check, so Reset has to put the object back at once.
    The<ObjectShake>().Reset();
    EXPECT_EQ(jelly.Position(), Vec3(3, 3, 0));
}

TEST_F(Movers, GoToTargetWaitsArrivesAndThenStays) {
    Object& goal = Make("{name: Goal, position: [4, 0]}");
    const Object& mover =
        Make("{components: {GoToTarget: {action: Flag.SetActive(true)}}, children: [{name: Flag, active: false}]}");
    // Target and delay are set before the component is enabled. With a delay of 1 s the mover has
    // not stirred at 0.9 s.
    The<GoToTarget>().Init(&goal, 1);
    The<GoToTarget>().SetEnabled(true);
    RunSeconds(0.9);
    EXPECT_EQ(mover.Position().x, 0);
    RunSeconds(2);
    // The goal moves on after the arrival, and the mover has to stay at 4 instead of chasing it to
    // 9.
    goal.SetX(9);
    RunSeconds(1);
    EXPECT_EQ(mover.Position().x, 4);
    EXPECT_TRUE(Named("Flag").IsActive());
}

TEST_F(Movers, LoopsAndLifetimesRunByThemselves) {
    Make(R"(
children:
  - {name: Wheel, components: {SpinAnimation: {speed: 4}, PulsateAnimation: {time: 1, scale: 2}}}
  - {name: Lamp, components: {Sprite: {}, GlowAnimation: {targetAlpha: 0.2, time: 1}, MeshRenderedLayer: {orderInLayer: 7}}}
  - {name: Cloud, position: [0, 5], components: {FloatingObject: {floatingSettings: {minAmplitude: 2}}}}
  - {name: Spark, components: {DestroySelf: {timer: 1.5}}}
  - {name: Focus, components: [ZoomTarget]}
)");
    The<ZoomTarget>().MoveToX(9, 5, Ease::Linear);
    // The second move replaces the first. Had both run, x would be 9 / 5 = 1.8 after one second
    // instead of 0.
    The<ZoomTarget>().MoveToY(2, 0.5f, Ease::Linear);
    RunSeconds(1);
    // The wheel's speed of 4 acts as seconds for a turn: 360 / 4 = 90 degrees in the first second.
    EXPECT_NEAR(Named("Wheel").LocalAngles().z, 90, 2);
    EXPECT_NEAR(ScaleOf("Wheel"), 2, 0.03);
    EXPECT_NEAR(Named("Cloud").Position().y, 5 + 2 * std::sin(1), 0.01);
    EXPECT_EQ(Named("Focus").Position(), Vec3(0, 2, 0));
    EXPECT_TRUE(Object::Find("Spark"));
    // The glow has just reached its target of 0.2, and cancelling must leave it there, while the
    // wheel's pulse goes on and returns to 1.
    The<GlowAnimation>().CancelGlow();
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Wheel"), 1, 0.03);
    EXPECT_NEAR(The<Sprite>().color.a, 0.2, 0.03);
    EXPECT_EQ(The<Sprite>().sortingOrder, 7);
    EXPECT_FALSE(Object::Find("Spark"));
}

TEST_F(Movers, SwellsFollowTheirClocks) {
    Make(R"(
children:
  - {name: Stretch, components: {ScaleAnimation: {targetScale: [3, 1, 1], time: 1}}}
  - {name: Throb, components: {UIPulsate: {frequency: 2, amplitude: 0.5}}}
  - {name: Pair, components: {LerpScaleMultiple: {scaleLerps: [A, B]}}}
  - {each: [{name: A}, {name: B}], components: {LerpScale: {scaleIncrease: 1, pulsateSpeed: 1}}}
)");
    The<LerpBase>().StartLerp();
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Stretch"), 3, 0.05);
    EXPECT_NEAR(ScaleOf("Throb"), 1 + 0.5 * std::sin(2), 0.02);
    // Both lerps add 1 to a scale of 1, which makes 2 + 2 = 4; if the pair had started one of
    // them, the sum would be about 3.
    EXPECT_NEAR(ScaleOf("A") + ScaleOf("B"), 4, 0.1);
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("Stretch"), 1, 0.05);
}

TEST_F(Movers, ThingsGoWhenTheirTimeIsUpOrTheyLeaveTheView) {
    Make("{position: [0, 0, -10], components: [Camera]}");
    // Handles are used because these objects are destroyed during the test: a handle then turns
    // false, where a plain reference would dangle.
    const Handle<Object> stray = Make("components: {Sprite: {mode: Fill, size: 1}, DestroyIfInvisible: {}}");
    const Handle<Object> timed = Make("components: [DestroyTimer]");
    RunSeconds(2);
    ASSERT_TRUE(stray && timed);
    stray->SetX(100);
    // The timer counts from this call and not from the object's creation, so the two seconds
    // before it do not matter.
    The<DestroyTimer>().DestroyIn(0.5f);
    RunSeconds(0.4);
    EXPECT_TRUE(!stray && timed);
    RunSeconds(0.2);
    EXPECT_FALSE(timed);
}

// Puts a canvas that listens for size changes in place before a test builds its layouts. Resize
// then changes the window and runs three frames, so that the new size has reached the layouts when
// it returns.
class ScreenShapes : public WidgetTest {
protected:
    ScreenShapes() { Make("components: [RectTransform, Canvas, DimensionsChangeListener]"); }

    static void Resize(int width, int height) {
        Screen::SetSize(width, height);
        RunFrames(3);
    }
};

TEST_F(ScreenShapes, LayoutsFollowTheWindow) {
    MakeUI(R"([
      {name: Panel, components: {RectTransform: {}, UIAspectListener: {rectTransform: .,
        targetSettings: {position: [300, 0], size: [800, 0], top: 200}, minAspectSettings: {size: [500, 0], top: 100}}}},
      {name: List, components: {RectTransform: {}, VerticalLayout: {}, UIScrollRectContentScaler: {rectTransform: ., canvasRectTransform: Screen,
        verticalLayout: ., fixedAnchor: true, leftAnchor: 348, rightAnchor: 300, defaultHorizontalSize: 1000, defaultBottomPadding: 100}}},
      {name: Extra},
      {components: {DimensionChangeBehaviour: {properties: [{target: Extra, aspectRatio: [16, 9], condition: MoreOrEqual, actionToPerform: Disable},
                                                            {target: Extra, aspectRatio: [16, 9], condition: Less, actionToPerform: Enable}]}}}])");
    Make(
        "{name: Sky, components: {Sprite: {mode: Fill, size: [16, 10]}, FullScreenSprite: {sr: ., "
        "targetOrthographicSize: 5}}}");

    // At 4:3 the canvas is 2048 units wide, so List grows to (2048 - 348 - 300) / 1000 = 1.4. Its
    // bottom padding is divided by the same factor, 100 / 1.4 = 71.4, and comes out as 72. Extra's
    // conditions read from the listed ratio's side: 16:9 is more than 4:3, so Extra is disabled.
    Resize(1024, 768);
    EXPECT_EQ(On<RectTransform>("Panel").Size(), Vec2(500, 100));
    EXPECT_NEAR(ScaleOf("List"), 1.4, 1e-4);
    EXPECT_EQ(The<VerticalLayout>().padding.bottom, 72);
    EXPECT_FALSE(Named("Extra").IsActive());
    EXPECT_EQ(ScaleOf("Sky"), 1);

    // At 2:1 the listed 16:9 is less than the window's ratio, which enables Extra. The camera's
    // height of 2 * 5 = 10 gives a view 20 wide, and the sky of 16 has to grow by 20 / 16 = 1.25.
    Resize(1600, 800);
    EXPECT_EQ(On<RectTransform>("Panel").Size(), Vec2(800, 200));
    EXPECT_EQ(ScaleOf("List"), 1);
    EXPECT_TRUE(Named("Extra").IsActive());
    EXPECT_EQ(ScaleOf("Sky"), 1.25);
}

// A layout that follows the camera turns where the camera starts to see more above, whatever shape that is, while
// one with its own shape keeps to 16:9.
TEST_F(ScreenShapes, ALayoutThatFollowsTheCameraTurnsWhereTheCameraSeesMoreAbove) {
    Camera& camera = Make("{position: [0, 0, -10], components: [Camera]}").RequireComponent<Camera>();
    const std::string settings = "targetSettings: {size: [800, 0]}, minAspectSettings: {size: [500, 0]}";
    MakeUI(
        "[{name: Follower, components: {RectTransform: {}, UIAspectListener: {rectTransform: ., followCamera: true, " +
        settings + "}}}, {name: Own, components: {RectTransform: {}, UIAspectListener: {rectTransform: ., " + settings +
        "}}}]");
    // The last two numbers are the expected widths: 800 for the wide settings, 500 for the narrow
    // ones. At 1680x900 the ratio is 1.87, below the camera's 1.9 but above 16:9, so the two
    // layouts differ. A ratio equal to the limit counts as wide, as 1280x800 does for 1.6, and a
    // minAspect of 0 makes any window wide for the follower.
    struct Case {
        float minAspect;
        int width, height;
        float follower, own;
    };
    for (const auto& [minAspect, width, height, follower, own] : {
             Case{1.6f, 1024, 768, 500, 500},
             Case{1.6f, 1280, 800, 800, 500},
             Case{1.6f, 1280, 720, 800, 800},
             Case{1.9f, 1680, 900, 500, 800},
             Case{1.9f, 1680, 720, 800, 800},
             Case{1.2f, 1280, 1024, 800, 500},
             Case{0, 1024, 768, 800, 500},
         }) {
        // The camera is changed before Resize, since the frames run there are what bring the
        // layouts up to date.
        camera.minAspect = minAspect;
        Resize(width, height);
        EXPECT_EQ(On<RectTransform>("Follower").Size().x, follower) << minAspect << " at " << width << "x" << height;
        EXPECT_EQ(On<RectTransform>("Own").Size().x, own) << minAspect << " at " << width << "x" << height;
    }
}

TEST_F(ScreenShapes, SmallFixesKeepThingsInPlace) {
    Resize(1024, 768);
    MakeUI(R"([
      {name: First, components: {RectTransform: {size: 1024}, StayInCurrentSiblingIndex: {}, ScalerUI: {canvasTransform: Screen}, StayInPositionOnActivated: {pos: [5, 6]}}},
      {name: Paper, components: {RectTransform: {}, UIImage: {picture: "ui/icons#star"}, BackgroundUI: {canvasTransform: Screen, img: .}}},
      {name: Box, components: {RectTransform: {}, CanvasContainerResize: {contentTransform: .}},
       children: [{components: {RectTransform: {at: [0, -300]}}}, {components: {RectTransform: {at: [0, 50]}}}]}])");
    RunFrames();
    // First is pushed to the end on purpose; the frame that follows has to bring it back to index
    // 0.
    Named("First").SetSiblingIndex(2);
    RunFrames();
    EXPECT_EQ(Named("First").SiblingIndex(), 0);
    // The canvas measures 2048 by 1536 in this window, so an object of 1024 is scaled by 1536 /
    // 1024 = 1.5.
    EXPECT_EQ(ScaleOf("First"), 1.5);
    EXPECT_EQ(On<RectTransform>("First").AnchoredPosition(), Vec2(5, 6));
    EXPECT_EQ(On<RectTransform>("Paper").Size(), Vec2(2048, 1536));
    // The container spans its children from -300 to 50, which makes 350.
    EXPECT_EQ(On<RectTransform>("Box").Height(), 350);
}

TEST_F(ScreenShapes, AHeldArrowScrollsTheViewAndItsBackground) {
    MakeUI(R"([
      {components: {RectTransform: {size: 400}, ScrollView: {content: Items}}, name: View,
       children: [{name: Items, components: {RectTransform: {anchor: top, size: [400, 1000]}}}]},
      {name: Paper, components: {RectTransform: {anchor: stretch}, UIScrollableBackground: {scrollRect: View}}},
      {name: Arrow, components: {RectTransform: {anchor: right}, UIImage: {}, ArrowScroll: {scrollRect: View, scrollSpeed: [0, -1]}}}])");
    // The press is not released, because the arrow scrolls while it is held and stays shrunk to
    // 0.75 for that time. In about half a second a speed of -1 takes the view from the top, 1, to
    // the middle.
    Press(MiddleOf("Arrow"));
    RunFrames(28);
    EXPECT_NEAR(The<ScrollView>().NormalizedPosition().y, 0.5, 0.02);
    EXPECT_NEAR(On<RectTransform>("Paper").OffsetMin().y, -500, 20);
    EXPECT_EQ(ScaleOf("Arrow"), 0.75);
}

TEST_F(ScreenShapes, AForeignScrollbarDrivesAViewWhoseFitterSkipsAFrame) {
    MakeUI(R"([
      {name: View, components: {RectTransform: {size: 400}, ScrollView: {content: Items}, UIScrollbarFix: {scrollRect: ., scrollbar: Bar}},
       children: [{name: Items, components: {RectTransform: {anchor: top, size: [400, 1000]}}}]},
      {name: Bar, components: {RectTransform: {}, Scrollbar: {handle: Grip}}, children: [{name: Grip, components: [RectTransform]}]},
      {name: Box, components: {RectTransform: {}, ContentSizeFitter: {}, RefreshContentSizeFitter: {contentSizeFitter: .}}}])");
    // The fitter has to be off right after building and on again two frames later.
    EXPECT_FALSE(On<ContentSizeFitter>("Box").IsEnabled());
    The<Scrollbar>().SetSize(0.2f);
    The<Scrollbar>().SetValue(0.6f);
    RunFrames(2);
    // The bar's size is taken out of its range: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(The<ScrollView>().NormalizedPosition().y, 0.5, 1e-3);
    EXPECT_TRUE(On<ContentSizeFitter>("Box").IsEnabled());
}

TEST_F(ScreenShapes, DimsCatchTouchesOnlyWhileOn) {
    MakeUI(
        R"([{name: Soft, components: {RectTransform: {}, UIImage: {color: [0, 0, 0, 0]}, BackgroundOverlay: {targetImage: ., targetColor: [0, 0, 0, 0.5]}}},
               {name: Hard, components: {RectTransform: {}, UIImage: {}, Fade: {bg: ., fadedIn: [0, 0, 0, 0.5]}}}])");
    for (const bool on : {true, false}) {
        on ? The<BackgroundOverlay>().EnableOverlay(0.2f) : The<BackgroundOverlay>().DisableOverlay(0.2f);
        Fade::Instance()->InstantFade(on);
        // This outlasts the overlay's fade of 0.2 s, so both dims have reached their final alpha.
        // A dim that is off must also stop catching raycasts, or it would block touches while
        // invisible.
        RunSeconds(0.3);
        for (const UIImage* dim : Object::FindComponents<UIImage>()) {
            EXPECT_EQ(dim->color.a, on ? 0.5f : 0);
            EXPECT_EQ(dim->raycast, on);
        }
    }
}

}  // namespace
}  // namespace tests
