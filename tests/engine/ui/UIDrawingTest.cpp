/*
 * Draws small scenes and checks the pixels, either against a golden picture or by reading them one
 * by one. Scenes are laid out in canvas units by Show, and the golden tests then hand out ring
 * pictures just before the shot, because the YAML names none. Images called "Plain" keep their
 * flat colour and so serve as backgrounds, bars and panels.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/graphics/UIImage.h"
#include "tests/engine/ui/UITest.h"

namespace tests {
namespace {

class UIDrawingTest : public UITest {
protected:
    // Runs after the base class has set its own screen size. Both sides are a quarter of the
    // reference, so a canvas unit is 0.25 pixels and a margin of 40 units is 10 pixels.
    UIDrawingTest() { Screen::SetSize(512, 384); }

    /// Gives a ring to every sprite, and to every image that is not named "Plain".
    static Image ShotWithRings() {
        // Off-centre values and a border make mistakes in placing or slicing visible, which a
        // plain centred picture could hide.
        const Picture ring = Picture::FromImage(Ring(100), 100, {0.2f, 0.7f}, {0.45f, 0.45f, 0.45f, 0.45f});
        for (UIImage* image : Object::FindComponents<UIImage>()) {
            if (image->Owner().Name() != "Plain") image->picture = ring;
        }
        for (Sprite* sprite : Object::FindComponents<Sprite>()) sprite->picture = Picture::FromImage(Ring(100));
        return Shot();
    }
};

TEST_F(UIDrawingTest, ImageModesAndFills) {
    std::string cells;
    // There are 16 entries. Cells of 460 with gaps of 40 fit four to a row, as 4 * 460 + 3 * 40 =
    // 1960 of 2048 units, and four rows take 1440 of 1536. A further entry would start a fifth
    // row, which does not fit.
    for (const char* fields : {
             "mode: Fit",
             "mode: Cover",
             "mode: Stretch",
             "mode: Sliced, detailScale: 2",
             "mode: Tiled, detailScale: 1.7",
             "mode: Sliced, detailScale: 2, fill: LeftToRight, fillAmount: 0.7",
             "fill: LeftToRight, fillAmount: 0.7",
             "fill: RightToLeft, fillAmount: 0.7",
             "fill: BottomToTop, fillAmount: 0.7",
             "fill: TopToBottom, fillAmount: 0.7, mode: Cover",
             "fill: Clockwise, fillAmount: 0",
             "fill: Clockwise, fillAmount: 0.125",
             "fill: Clockwise, fillAmount: 0.9, color: '#ffffff80'",
             "fill: CounterClockwise, fillAmount: 0.4",
             "fill: Clockwise, fillAmount: 0.5, fillStart: 90",
             "fill: Clockwise, fillAmount: 1",
         }) {
        // The faint "Plain" parent shows the bounds of the cell, and its unnamed child gets the
        // ring. Doubled braces come out of the format as single ones, and the innermost pair takes
        // the fields.
        cells += fmt::format(R"(
      - name: Plain
        components: [RectTransform, {{UIImage: {{color: "#ffffff20"}}}}]
        children: [{{components: [{{RectTransform: {{anchor: stretch}}}}, {{UIImage: {{{}}}}}]}}])",
                             fields);
    }
    Show(R"(
  - components: [{RectTransform: {anchor: stretch}}, {GridLayout: {cellSize: [460, 330], spacing: [40, 40]}}]
    children:)" +
         cells);
    EXPECT_TRUE(MatchesGolden(ShotWithRings(), "ui-images"));
}

TEST_F(UIDrawingTest, OrderGroupsClipsMasksAndWorldDrawables) {
    // Four groups stand apart so that each shows one matter: order among siblings, a nested canvas
    // and a sprite; fading and clipping of a sprite and text; a mask whose own image is
    // transparent; and a panel of height 0 that its fitter grows to hold wrapped text.
    Show(R"(
  - name: Order
    components: [{RectTransform: {anchor: top-left, size: [600, 600], margin: 60}}]
    children:
      - name: Plain
        components: [{RectTransform: {size: [700, 60]}}, {Canvas: {sortingOrder: 1}}, {UIImage: {color: "#00ff00"}}]
      - {name: Plain, components: [{RectTransform: {anchor: stretch}}, {UIImage: {color: "#8060d0"}}]}
      - {scale: 500, components: [{Sprite: {sortingOrder: 9}}]}
      - {name: Plain, components: [{RectTransform: {size: [60, 700]}}, {UIImage: {color: "#ff0000"}}]}
  - name: FadedAndClipped
    components: [{RectTransform: {anchor: top, size: [500, 500], margin: 100}}, {CanvasGroup: {alpha: 0.5}}, RectClip]
    children:
      - {scale: 640, components: [Sprite]}
      - {components: [RectTransform, {UILabel: {text: Clipped text, fontSize: 120, wrap: false, outline: 0.1}}]}
  - name: Mask
    components: [{RectTransform: {anchor: top-right, size: [600, 600], margin: 60}}, {UIImage: {color: "#00000000"}}, PictureMask]
    children:
      - {name: Plain, rotation: 30, components: [{RectTransform: {size: [900, 300]}}, {UIImage: {color: "#40e0c0"}}]}
  - name: Plain
    components:
      - RectTransform: {anchor: bottom, size: [1300, 0], pivot: bottom, margin: 60}
      - UIImage: {color: "#ff86c0"}
      - VerticalLayout: {padding: 50, controlWidth: true, controlHeight: true, expandWidth: true}
      - ContentSizeFitter: {height: true}
    children:
      - components:
          - RectTransform: {}
          - UILabel: {text: "A panel that grows with its <color=#ffd955>wrapped</color> text", fontSize: 160, outline: 0.1})");
    EXPECT_TRUE(MatchesGolden(ShotWithRings(), "ui-canvas"));
}

// A greyed group keeps the lights and shades of all below it, outlined letters and faded groups too, and only those.
TEST_F(UIDrawingTest, AGreyedGroupTakesTheColourFromAllBelowIt) {
    // The YAML alias gives both halves the same children, so the grey of the group is the one
    // difference between them.
    Show(R"(
  - name: Greyed
    components: [{RectTransform: {anchor: [0, 0, 0.5, 1]}}, {CanvasGroup: {grey: 1}}]
    children: &inside
      - {name: Plain, components: [{RectTransform: {anchor: stretch, margin: 40}}, {UIImage: {color: "#ff5f5f"}}]}
      - components:
          - RectTransform: {anchor: stretch, margin: 40}
          - CanvasGroup: {alpha: 0.7}
          - UILabel: {text: Ab, fontSize: 500, color: "#6fd3fa", outline: 0.2, outlineColor: "#2b8038"}
  - name: InColour
    components: [{RectTransform: {anchor: [0.5, 0, 1, 1]}}]
    children: *inside)");
    // Within the two panels, which stand 10 pixels in from the edges of their halves.
    const Image shot = Shot();
    // The first counts grey pixels in the left half, the second grey pixels in the right half, and
    // the third all pixels looked at on the left.
    int greys = 0;
    int colours = 0;
    int each = 0;
    for (int y = 12; y < shot.Height() - 12; ++y) {
        for (const int left : {0, shot.Width() / 2}) {
            for (int x = left + 12; x < left + shot.Width() / 2 - 12; ++x) {
                const Pixel p = shot.At(x, y);
                // A pixel is grey when its channels are at most 2 apart, which leaves room for
                // rounding.
                const bool isGrey = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) <= 2;
                (left == 0 ? greys : colours) += isGrey;
                each += left == 0;
            }
        }
    }
    // On the left all pixels must be grey, letters and their blended edges included; on the right
    // not a single one may be.
    EXPECT_EQ(greys, each);
    EXPECT_EQ(colours, 0);
    // The red's brightness, as the shader weighs it.
    const Pixel plain = shot.At(60, 60);
    // The panel is ff5f5f, so this is 76.5 + 66.5 = 143.
    EXPECT_NEAR(plain.r, 0.3 * 255 + 0.7 * 0x5f, 2);
}

TEST_F(UIDrawingTest, ParticlesOnACanvasAreDrawnInItsUnits) {
    Show("\n  - {name: Sparkles, position: [256, 192, 0], scale: 400}");
    auto& sparkles = Named("Sparkles").AddComponent<ParticleSystem>();
    sparkles.pictures = {Picture::FromImage(Image(100, 100, {255, 0, 0, 255}))};
    sparkles.burst = 1;
    // Long enough for the single particle to outlive the frames run here.
    sparkles.startLifetime = 9;
    RunFrames(2);
    // A canvas unit is a quarter of a pixel here, counted from the middle of the screen.
    const Image shot = Shot();
    // The centre is at 256 + 256 / 4 = 320 and 192 + 192 / 4 = 240, and 400 units make the square
    // 100 pixels wide, from 270 to 370. So 365 is inside and 375 outside, and (256, 192) would be
    // red if the position were taken as pixels. Rows of the shot count from the top, hence 384 -
    // y.
    for (const auto [x, y, red] : {std::tuple{320, 240, true}, {365, 285, true}, {375, 240, false}, {256, 192, false}})
        EXPECT_EQ(shot.At(x, 384 - y) == (Pixel{255, 0, 0, 255}), red) << x << ", " << y;
}

}  // namespace
}  // namespace tests
