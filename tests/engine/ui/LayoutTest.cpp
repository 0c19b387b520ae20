/*
 * Checks the rectangles that layout components give their children. A test shows a small canvas,
 * whose first frame has run by the time Show returns, and compares rectangles with sums done by
 * hand; some then change one thing and run a single frame before looking again. The fixture's
 * screen makes a canvas unit one pixel, with y counted upwards, so the expected edges are plain
 * sums.
 */
#include "engine/ui/graphics/UILabel.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "tests/engine/ui/UITest.h"

namespace tests {
namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, ARowClosesGapsButLeavesAChildAloneWhileItsPlaceStays) {
    Show(R"(
  - name: Row
    components:
      - RectTransform: {anchor: bottom-left, size: [1000, 300]}
      - HorizontalLayout: {spacing: 20, padding: 10, align: top-right}
    children:
      - {name: A, components: [RectTransform]}
      - {name: Badge, components: [RectTransform, {LayoutElement: {ignoreLayout: true}}]}
      - {name: B, components: [{RectTransform: {size: [200, 50], pivot: [0, 0]}}]})");
    // The two take 100 + 20 + 200 = 320 units and end at 1000 - 10 = 990, so A starts at 670 and B
    // at 790. Badge adds neither width nor spacing and stays in the middle of the row.
    EXPECT_THAT(RectAt("A"), Covers(670, 190, 770, 290));
    EXPECT_THAT(RectAt("B"), Covers(790, 240, 990, 290));
    EXPECT_THAT(RectAt("Badge"), Covers(450, 100, 550, 200));

    Named("A").Translate({5, 0, 0});
    RunFrames(1);
    // The nudge survives a frame, as nothing that the layout depends on has changed. Hiding B does
    // change it, and the new pass drops the nudge: A alone ends at 990.
    EXPECT_THAT(RectAt("A"), Covers(675, 190, 775, 290));
    Named("B").SetActive(false);
    RunFrames(1);
    EXPECT_THAT(RectAt("A"), Covers(890, 190, 990, 290));
}

TEST_F(LayoutTest, SpareRoomGoesToTheFlexibleAndAShortageIsSharedDownToTheMinimum) {
    Show(R"(
  - name: Row
    components:
      - RectTransform: {anchor: bottom-left, pivot: bottom-left, size: [1000, 100]}
      - HorizontalLayout: {controlWidth: true, align: left}
    children:
      - {name: A, components: [RectTransform, {LayoutElement: {min: [100, -1], preferred: [300, -1]}}]}
      - {name: B, components: [RectTransform, {LayoutElement: {preferred: [200, -1], flexible: [1, -1]}}]})");
    // At 1000, A gets its preferred 300 and B adds the spare 500 to its 200. At 300 the
    // preferences are 200 too wide and each child can give up 200, so each loses 100. At 50, A
    // stops at its minimum of 100, beyond the row's end, and B is left with no width.
    for (const auto [width, split, end] : {std::array{1000, 300, 1000}, {300, 200, 300}, {50, 100, 100}}) {
        Get("Row").SetWidth(float(width));
        RunFrames(1);
        EXPECT_THAT(RectAt("B"), Covers(split, 0, end, 100)) << width;
    }
}

TEST_F(LayoutTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
    Show(R"(
  - name: Column
    components:
      - RectTransform: {anchor: top-left, pivot: top-left, size: [340, 0]}
      - VerticalLayout: {controlWidth: true, controlHeight: true, expandWidth: true}
      - ContentSizeFitter: {height: true}
    children:
      - name: Grid
        components: [RectTransform, {GridLayout: {spacing: [20, 10]}}]
        children:
          - {components: [RectTransform]}
          - {components: [RectTransform]}
          - {name: Third, components: [RectTransform]}
          - {name: Fourth, components: [RectTransform]}
      - {name: Text, components: [RectTransform, {UILabel: {text: Hi}}]})");
    // Three cells and two gaps fill the column's width: 3 * 100 + 2 * 20 = 340. The fourth opens a
    // second row, whose top is 1536 - 100 - 10 = 1426.
    EXPECT_THAT(RectAt("Third"), Covers(240, 1436, 340, 1536));
    EXPECT_THAT(RectAt("Fourth"), Covers(0, 1326, 100, 1426));
    const float line = Get("Text").Height();
    EXPECT_GE(line, 64);

    Get<UILabel>("Text").SetText("Rainbow unicorn");
    RunFrames(1);
    EXPECT_GT(Get("Text").Height(), line * 1.5f);
    // The 210 is the grid: two rows of 100 and the gap of 10.
    EXPECT_FLOAT_EQ(Get("Column").Height(), 210 + Get("Text").Height());
}

TEST_F(LayoutTest, AGridFillsItsColumnsRowByRowAndTakesACellSizeSetInCodeByTheNextFrame) {
    Show(R"(
  - name: Grid
    components:
      - RectTransform: {anchor: bottom-left, pivot: bottom-left, size: [1000, 1000]}
      - GridLayout: {columns: 3, spacing: [10, 20], padding: 5, align: top-left}
    children:
      - {name: First, components: [RectTransform]}
      - {components: [RectTransform]}
      - {components: [RectTransform]}
      - {components: [RectTransform]}
      - {name: Fifth, components: [RectTransform]}
      - {components: [RectTransform]}
      - {name: Seventh, components: [RectTransform]})");
    // Fifth is in the second column of the second row: left 5 + 110 = 115, top 995 - 120 = 875.
    // With cells of 200 by 50 these become 5 + 210 = 215 and 995 - 70 = 925.
    const std::tuple<const char*, Rect, Rect> cells[] = {
        {"First", {{5, 895}, {105, 995}}, {{5, 945}, {205, 995}}},
        {"Fifth", {{115, 775}, {215, 875}}, {{215, 875}, {415, 925}}},
        {"Seventh", {{5, 655}, {105, 755}}, {{5, 805}, {205, 855}}},
    };
    for (const auto& [name, before, after] : cells)
        EXPECT_THAT(RectAt(name), Covers(before.min.x, before.min.y, before.max.x, before.max.y)) << name;
    Get<GridLayout>("Grid").cellSize = {200, 50};
    RunFrames(1);
    for (const auto& [name, before, after] : cells)
        EXPECT_THAT(RectAt(name), Covers(after.min.x, after.min.y, after.max.x, after.max.y)) << name;
}

TEST_F(LayoutTest, AspectFittersFitOrCover) {
    Show(R"(
  - {name: Fit, components: [RectTransform, {AspectFitter: {aspect: 2}}]}
  - {name: Cover, components: [RectTransform, {AspectFitter: {aspect: 2, mode: CoverParent}}]})");
    // The parent is 2048 by 1536. Fitting keeps the width and halves it for the height; covering
    // keeps the height and doubles it for the width.
    EXPECT_EQ(Get("Fit").Size(), Vec2(2048, 1024));
    EXPECT_EQ(Get("Cover").Size(), Vec2(3072, 1536));
}

}  // namespace
}  // namespace tests
