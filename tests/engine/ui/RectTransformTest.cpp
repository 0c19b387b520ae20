/*
 * Checks where rectangles land on the screen and which graphic is hit at a point. Scenes come from
 * YAML, and results are read back in screen pixels, as a ScreenRect or through a raycast. When a
 * test changes the screen size, a canvas of the default reference scales by the smaller of width /
 * 2048 and height / 1536, so expected pixels are canvas units times that factor. Steps within a
 * test build on the state that earlier steps left.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITest.h"

namespace tests {
namespace {

using RectTransformTest = UITest;
using CanvasTest = UITest;

TEST_F(RectTransformTest, ContentPlacesRectangles) {
    // Without "at", a rectangle lies inside its parent against the anchor, and a margin moves it
    // inwards: right edge 2048 - 40 = 2008. With "at", the pivot, by default the centre, stands
    // that far from the anchor: 300 from the left with a width of 200 gives 200 to 400. On a
    // stretched axis the margins set the edges, whatever the pivot.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {{974, 718}, {1074, 818}}},
        {"{size: [200, 100], at: [100, -50]}", {{1024, 668}, {1224, 768}}},
        {"{anchor: top-left, size: [200, 100]}", {{0, 1436}, {200, 1536}}},
        {"{anchor: bottom-right, size: [200, 100], margin: [40, 10]}", {{1808, 10}, {2008, 110}}},
        {"{anchor: top-left, size: [200, 100], at: [300, -100]}", {{200, 1386}, {400, 1486}}},
        {"{anchor: right, pivot: right, size: [200, 100], at: [-10, 0]}", {{1838, 718}, {2038, 818}}},
        {"{anchor: stretch, pivot: [0.2, 1], margin: {left: 10, top: 30}}", {{10, 0}, {2048, 1506}}},
        {"{anchor: stretch-bottom, size: [0, 200], margin: 20}", {{20, 20}, {2028, 220}}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {{1024, 0}, {2048, 384}}},
    };
    for (const auto& [fields, r] : cases) {
        Show(fmt::format(" [{{name: Box, components: [{{RectTransform: {}}}]}}]", fields));
        EXPECT_THAT(RectAt("Box"), Covers(r.min.x, r.min.y, r.max.x, r.max.y)) << fields;
        // Each round makes another object named Canvas, and Named looks below the one that Find
        // returns, so the old one must be gone before the next Show.
        Object::Find("Canvas")->DestroyNow();
    }
    EXPECT_THROW(Show(" [{components: [{RectTransform: {anchor: upper-left}}]}]"), ContentError);
}

// Counts the calls of OnResized, to tell a change of size from a mere change of place.
struct ResizeCounter final : Component, IResizeListener {
    void OnResized() override { ++count; }
    int count = 0;
};

TEST_F(RectTransformTest, AMovedOrHiddenObjectFollowsItsAnchorWhenTheScreenChanges) {
    Show(R"(
  - name: Full
    components: [{RectTransform: {anchor: stretch}}]
    children:
      - {name: Corner, components: [{RectTransform: {anchor: top-right}}]}
      - {name: Hidden, active: false, components: [{RectTransform: {anchor: left}}]})");
    // Added after the first frame, so the counts leave out the layout done by Show.
    const auto& full = Named("Full").AddComponent<ResizeCounter>();
    const auto& corner = Named("Corner").AddComponent<ResizeCounter>();
    Named("Corner").SetPosition({1848, 1436, 0});
    EXPECT_EQ(Get("Corner").AnchoredPosition(), Vec2(-200, -100));

    // The scale is min(1792 / 2048, 768 / 1536) = 0.5, so the canvas is 3584 units wide and 1536
    // high. Corner's centre stays 200 and 100 units from the top right, at pixel (1692, 718), and
    // its 100 units are 50 pixels wide.
    Screen::SetSize(1792, 768);
    RunFrames(3);
    EXPECT_EQ(Get("Full").Size(), Vec2(3584, 1536));
    EXPECT_THAT(RectAt("Corner"), Covers(1667, 693, 1717, 743));
    EXPECT_THAT(RectAt("Hidden"), Covers(0, 359, 50, 409));
    // One change of screen size is one call, though three frames ran. Corner moved on the screen
    // but kept its size in units, so it gets none.
    EXPECT_EQ(full.count, 1);
    EXPECT_EQ(corner.count, 0);
}

TEST_F(RectTransformTest, APositionIsInScreenPixelsAndAnAnchoredPositionInCanvasUnits) {
    Screen::SetSize(1024, 768);
    Show(" [{name: Badge, components: [{RectTransform: {anchor: top-right, at: [-200, -100]}}]}]");
    // Half scale: 200 units left of 1024 is pixel 924, and 100 units below 768 is 718.
    EXPECT_EQ(Named("Badge").Position(), Vec3(924, 718, 0));
    EXPECT_EQ(RectAt("Badge").Center(), Vec2(924, 718));
    Named("Badge").SetPosition({1000, 700, 0});
    // The way back divides by the scale: (1000 - 1024) / 0.5 = -48 and (700 - 768) / 0.5 = -136.
    EXPECT_EQ(Get("Badge").AnchoredPosition(), Vec2(-48, -136));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
    Show(R"(
  - {name: Panel, components: [{RectTransform: {anchor: bottom-left, size: [400, 400]}}]}
  - {name: Stays, components: [{RectTransform: {anchor: top-right}}]}
  - {name: Goes, components: [{RectTransform: {anchor: top-right}}]})");
    // A clone keeps its anchored position, so it lies in the top right corner of the panel instead
    // of the screen's.
    EXPECT_THAT(Clone(Named("Goes"), &Named("Panel")).RequireComponent<RectTransform>().ScreenRect(),
                Covers(300, 300, 400, 400));
    Named("Panel").Child(0).DestroyNow();
    // Keep::World holds the rectangle on the screen, even far outside the new parent. Keep::Local
    // holds the numbers relative to the anchor, and the rectangle moves.
    Named("Stays").SetParent(&Named("Panel"), Keep::World);
    Named("Goes").SetParent(&Named("Panel"), Keep::Local);
    EXPECT_THAT(RectAt("Stays"), Covers(1948, 1436, 2048, 1536));
    EXPECT_THAT(RectAt("Goes"), Covers(300, 300, 400, 400));

    // Moves the panel's right edge from 400 to 500 and leaves the left one. Goes is anchored to
    // the right, so it shifts by the same 100.
    Get("Panel").SetOffsetMax({500, 400});
    EXPECT_THAT(RectAt("Panel"), Covers(0, 0, 500, 400));
    EXPECT_THAT(RectAt("Goes"), Covers(400, 300, 500, 400));
}

TEST_F(CanvasTest, TheTopmostGraphicThatCatchesTouchesIsHit) {
    Show(R"(
  - {name: Back, components: [{RectTransform: {anchor: stretch}}, {UIImage: {color: "#00000000"}}]}
  - name: Lifted
    components: [{RectTransform: {anchor: top-left}}, {Canvas: {sortingOrder: 1}}, UIImage]
  - name: Panel
    components: [{RectTransform: {anchor: top-left, size: [400, 400]}}, CanvasGroup, UIImage]
    children:
      - {name: Padded, components: [RectTransform, {UIImage: {hitPadding: 20}}]}
      - {name: Shine, components: [{RectTransform: {anchor: stretch}}, {UIImage: {raycast: false}}]}
      - {name: Label, components: [{RectTransform: {anchor: stretch}}, {UILabel: {text: Hello}}]}
  - name: Window
    components: [{RectTransform: {anchor: bottom-left}}, RectClip]
    children: [{name: Clipped, components: [{RectTransform: {size: [900, 900]}}, UIImage]}])");
    // Panel comes later and covers this point too, but the canvas with sortingOrder 1 puts Lifted
    // above it.
    EXPECT_EQ(HitAt({50, 1500}), "Lifted");
    // Padded ends at 250, and its padding carries touches on to 270. Shine and Label lie over it
    // and let the touch through.
    EXPECT_EQ(HitAt({269, 1336}), "Padded");
    EXPECT_EQ(HitAt({271, 1336}), "Panel");
    EXPECT_EQ(HitAt({99, 50}), "Clipped");
    // Clipped itself reaches to x = 500, but the window's clip ends at 100 for touches as well.
    // Back is hit although its colour is fully transparent.
    EXPECT_EQ(HitAt({101, 50}), "Back");

    // From here one catcher after another is taken away at the same point: a graphic scaled to
    // nothing, then a whole group, then the background, until no UI is left there.
    Named("Padded").SetLocalScale(0);
    EXPECT_EQ(HitAt({200, 1336}), "Panel");
    Get<CanvasGroup>("Panel").blocksRaycasts = false;
    EXPECT_EQ(HitAt({200, 1336}), "Back");
    Named("Back").SetActive(false);
    EXPECT_FALSE(Pointers::IsOverUI({200, 1336}));
}

TEST_F(CanvasTest, ACanvasThatDoesNotLiftTouchesIsTouchedInItsParentsOrder) {
    Show(R"(
  - name: Hud
    components: [{RectTransform: {anchor: stretch}}]
    children:
      - name: Counter
        components: [{RectTransform: {anchor: top-left, size: 300}}, {Canvas: {sortingOrder: 3, liftsTouches: false}}, UIImage]
  - {name: Dim, components: [{RectTransform: {anchor: stretch}}, {Canvas: {sortingOrder: 2}}, UIImage]})");
    // Counter has the higher sortingOrder, yet without liftsTouches it takes touches in the place
    // of Hud, which is below Dim.
    EXPECT_EQ(HitAt({100, 1400}), "Dim");
    Named("Dim").SetActive(false);
    EXPECT_EQ(HitAt({100, 1400}), "Counter");
    Get<Canvas>("Counter").liftsTouches = true;
    Named("Dim").SetActive(true);
    EXPECT_EQ(HitAt({100, 1400}), "Counter");
}

TEST_F(CanvasTest, ACanvasThatCoversTheScreenFromInsideAnotherLaysOutAsAnOutermostOne) {
    // The outer canvas is drawn smaller than the default reference would be; the inner one holds a corner as a canvas
    // of the default reference does, however its parent is scaled.
    Screen::SetSize(1024, 768);
    Make(R"(
name: Popups
components: [RectTransform, {Canvas: {referenceSize: [2500, 1536]}}]
children:
  - name: Popup
    components: [{RectTransform: {size: [1000, 800]}}]
    children:
      - name: Corner
        components: [RectTransform, {Canvas: {sortingOrder: 1, coversScreen: true}}]
        children: [{name: Counter, components: [{RectTransform: {anchor: top-left, size: [400, 100], margin: 20}}]}])");
    RunFrames(1);
    // Named searches below an object called Canvas, and this scene has none, so the lookup starts
    // at Popups.
    const auto counter = [] {
        return Object::Find("Popups")->FindDescendant("Counter")->GetComponent<RectTransform>();
    };
    // Scaled by 0.5 as on a default canvas, not by the outer one's 1024 / 2500 = 0.4096: the
    // margin of 20 is 10 pixels and the width of 400 is 200.
    EXPECT_THAT(counter()->ScreenRect(), Covers(10, 708, 210, 758));

    // A parent squashed unevenly, as by a bounce, is undone on each axis.
    for (const Vec3& scale : {Vec3(0.3f), Vec3(0.3f, 0.6f, 1), Vec3(1.2f, 0.8f, 0.5f)}) {
        Object::Find("Popups")->FindDescendant("Popup")->SetLocalScale(scale);
        RunFrames(1);
        EXPECT_THAT(counter()->ScreenRect(), Covers(10, 708, 210, 758)) << scale.x << " " << scale.y;
    }
    Screen::SetSize(1600, 900);
    RunFrames(1);
    // The scale is now 900 / 1536 = 0.5859, so the margin is 11.72 pixels and the width 234.38.
    // The popup still has the last uneven scale from the loop.
    EXPECT_THAT(counter()->ScreenRect(), Covers(11.72f, 829.69f, 246.09f, 888.28f));
}

TEST_F(CanvasTest, ALaterSiblingIsInFrontAndAMovedOneTakesItsNewPlace) {
    Show(R"(
  - {name: First, components: [{RectTransform: {anchor: stretch}}, UIImage]}
  - {name: Second, components: [{RectTransform: {anchor: stretch}}, UIImage]}
  - {name: Third, components: [{RectTransform: {anchor: stretch}}, UIImage]})");
    // The moves add up. Third to 0 gives Third, First, Second; First to 2 gives Third, Second,
    // First; First to 0 gives First, Third, Second. The last index, 5, is past the end and means
    // the last place.
    const std::pair<const char*, int> moves[] = {{"Third", 0}, {"First", 2}, {"First", 0}, {"Third", 5}};
    const char* const fronts[] = {"Second", "First", "Second", "Third"};
    EXPECT_EQ(HitAt({500, 500}), "Third");
    for (size_t i = 0; i < std::size(moves); ++i) {
        Named(moves[i].first).SetSiblingIndex(moves[i].second);
        EXPECT_EQ(HitAt({500, 500}), fronts[i]) << moves[i].first << " to " << moves[i].second;
    }
}

}  // namespace
}  // namespace tests
