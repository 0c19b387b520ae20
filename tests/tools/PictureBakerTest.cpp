/*
 * Bakes small SVG sources and checks the resulting sheets, pixels and error messages, then tests
 * path parsing on its own. Expected positions and pivots have y pointing up, while the sources and
 * the points given to PixelAt have it pointing down. Parts are addressed as file#part, with
 * @palette after the file name where palettes apply.
 */
#include "tests/tools/BakeTest.h"
#include "tools/bake/picture/Path.h"

namespace tests {
namespace {

using engine::Pixel;
using testing::ElementsAre;
using PictureBakerTest = BakeTest;

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, CLEAR{};

// Takes anything with x and y, so it serves for sizes and pivots as well as path bounds.
MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

TEST_F(PictureBakerTest, CutsNestedPartsUprightAndRecordsWhereTheyStand) {
    Write("a.svg", R"(<svg density="1" scale="-2 2">
        <g part="body" at="10 -20" fill="#f00">
          <g part="tail" at="30 0" rotate="90"><rect y="-5" width="20" height="10"/></g>
          <rect x="-10" y="-10" width="20" height="20"/>
          <g part="seat" at="0 -10" hidden="true"/>
        </g></svg>)");
    const engine::PictureSheet sheet = Sheet("a");
    // The order is tail, body, seat, even though body encloses the other two.
    ASSERT_EQ(sheet.pictures.size(), 3);
    const auto &tail = sheet.pictures[0], &body = sheet.pictures[1], &seat = sheet.pictures[2];

    EXPECT_EQ(tail.name + " of " + tail.parent, "tail of body");
    // x is (10 + 30) * -2 = -80; y is -20 * 2 = -40, which turns into 40 with y up.
    EXPECT_THAT(tail.position, IsNear(-80, 40));
    EXPECT_NEAR(tail.rotation, 90, 0.01);
    // The 20 by 10 rectangle doubled, measured before its rotation. Mirroring puts it to the left
    // of its origin, hence a pivot at the right edge, x = 1.
    EXPECT_THAT(tail.size, IsNear(40, 20));
    EXPECT_THAT(tail.pivot, IsNear(1, 0.5));
    EXPECT_EQ(PixelAt("a#tail", {-30, 0}), RED);

    EXPECT_THAT(body.size, IsNear(40, 40));
    // Column 0 is a clear margin around the ink; row 20 is near the middle, so only the column can
    // make it clear.
    EXPECT_EQ(sheet.ReadPixels(body).At(0, 20), CLEAR);
    EXPECT_TRUE(seat.hidden && sheet.ReadPixels(seat).IsEmpty());
    // A part that draws nothing still records its place: 10 * -2 = -20 and (-20 - 10) * 2 = -60,
    // flipped to 60.
    EXPECT_THAT(seat.position, IsNear(-20, 60));
}

TEST_F(PictureBakerTest, KeepsBoxesAndBordersAndThinsHugePictures) {
    Write("a.svg", R"(<svg density="1">
        <circle part="boxed" box="-50 -20 100 100" r="10" fill="#f00/0.5"/>
        <circle part="sliced" box="-50 -20 100 100" border="1 2 3 4" r="10"/>
        <rect part="wall" box="0 0 20000 40" width="30000" height="50"/></svg>)");
    const engine::PictureSheet sheet = Sheet("a");
    // The box spans y from -20 to 80, so the origin is 80 of 100 units above its bottom.
    EXPECT_THAT(sheet.Find("boxed")->pivot, IsNear(0.5, 0.8));
    // Only the ink is stored, not the whole box: 20 pixels across and one more on each side.
    EXPECT_THAT(sheet.Find("boxed")->pixelSize, IsNear(22, 22));
    // Colour is multiplied by alpha, so half-transparent red has 128 in red too.
    EXPECT_EQ(PixelAt("a#boxed"), (Pixel{128, 0, 0, 128}));
    // With a border, the full box is kept in pixels. The border's second and fourth numbers change
    // places in the sheet.
    EXPECT_THAT(sheet.Find("sliced")->pixelSize, IsNear(100, 100));
    EXPECT_EQ(sheet.Find("sliced")->border, glm::vec4(1, 4, 3, 2));
    EXPECT_THAT(sheet.Find("wall")->size, IsNear(20000, 40));
    // The width is capped in pixels only; the size above stays at 20000 units, cut to the box from
    // 30000.
    EXPECT_LE(sheet.Find("wall")->pixelSize.x, 8192);
    EXPECT_TRUE(sheet.Find("wall")->opaque);
}

TEST_F(PictureBakerTest, PalettesReachIntoIncludesDefinitionsAndSharedElements) {
    Write("_body.svg", R"(<svg mane="short" coat="#00f">
        <defs><circle id="spot" r="9" fill="coat"/></defs>
        <define name="mane-short" w="10"><rect width="{w}" height="10" class="coat"/></define>
        <define name="mane-long" w="50"><repeat count="2" step="{w * 2} 0"><mane-short/></repeat></define>
        <use part="spot" href="#spot"/><draw part="mane" name="mane-{mane}"/></svg>)");
    // KindA sets only the coat, KindB overrides that and the mane, and KindC sets neither, so it
    // falls back on the defaults in _body.svg.
    Write("kinds.svg", R"(<svg palettes="Kind*">
        <ramp name="grass" colors="#fff #0f0 #080 #040"/>
        <palette name="KindA" coat="#f00"/><palette name="KindB" extends="KindA" coat="grass" mane="long"/>
        <palette name="KindC"/><include href="_body"/></svg>)");
    EXPECT_EQ(PixelAt("kinds@KindA#spot"), RED);
    EXPECT_EQ(PixelAt("kinds@KindC#spot"), BLUE);
    EXPECT_EQ(PixelAt("kinds@KindA#mane", {105, 5}), CLEAR);
    // The long mane repeats the short one at x = 0 and x = 50 * 2 = 100, each 10 wide, so 105
    // falls in the second copy. Green is the second colour of the grass ramp.
    EXPECT_EQ(PixelAt("kinds@KindB#mane", {105, 5}), GREEN);
    // With the outer w of 50, the first copy would reach from 0 to 50 and cover this point.
    EXPECT_EQ(PixelAt("kinds@KindB#mane", {30, 5}), CLEAR) << "one definition's w leaked into another";
    // A source with palettes gives one sheet for each match and none under its plain name.
    EXPECT_FALSE(IsBaked("kinds.sheet"));
}

TEST_F(PictureBakerTest, ShapesClipTheirChildrenAndHaveGreyVariants) {
    Write("a.svg", R"(<svg><ramp name="hair" colors="#fff #f00 #800 #00f"/>
        <shape part="p" grey="true" circle="0 0 50" color="hair" light="0" line="6">
          <rect x="20" y="-5" width="200" height="10" fill="white"/>
        </shape></svg>)");
    EXPECT_EQ(PixelAt("a#p"), RED);
    // The line, 6 wide and centred on the outline, covers 47 to 53 and lies over the white child.
    // It also makes the picture 100 + 6 = 106 wide.
    EXPECT_EQ(PixelAt("a#p", {50, 0}), BLUE);
    // This point is inside the line, so the darker red comes from shading.
    EXPECT_LT(PixelAt("a#p", {0, 42}).r, 200);
    EXPECT_NEAR(Sheet("a").Find("p")->size.x, 106, 2);
    EXPECT_EQ(PixelAt("a#p-grey"), (Pixel{224, 224, 224, 255}));
    EXPECT_EQ(PixelAt("a#p-shine"), CLEAR);
    // The white rectangle starts at x = 20, so 30 is within it and the centre is not.
    EXPECT_EQ(PixelAt("a#p-shine", {30, 0}).a, 255);
}

TEST_F(PictureBakerTest, GradientsFitShapesThatAreTurned) {
    Write("a.svg", R"svg(<svg><glow part="upright"/><g part="turned"><glow rotate="45"/></g></svg>)svg");
    // Turning must not change the fade 35 units out; a gradient fitted to the bounds after turning
    // could give another alpha.
    EXPECT_NEAR(PixelAt("a#turned", {35, 0}).a, PixelAt("a#upright", {35, 0}).a, 3);
}

TEST_F(PictureBakerTest, ReportsFaultsWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g></path>", "mismatch"},
        {"<blob/>", "<blob> is neither"},
        {R"(<circle r="4" fill="puce"/>)", "\"puce\" is not a colour"},
        {R"(<define name="dot"><circle r="4" fill="tint"/></define><dot tint="puce"/>)", "\"tint\" is \"puce\" here"},
        {R"(<circle r="{size}"/>)", "no variable \"size\""},
        {R"(<circle r="{1 / 0}"/>)", "cannot work out"},
        {R"(<path d="M0,0 C1,1"/>)", "ends too soon"},
        {R"(<shape circle="0 0 5" color="#f00" glos="1"/>)", "no use for \"glos\""},
        {R"(<g at="left"/>)", "expected numbers"},
        {R"(<g part="a"/><g part="a"/>)", "two parts"},
        {R"(<use href="#nothing"/>)", "nothing has the id"},
        {R"(<include href="missing"/>)", "no file missing.svg"},
        {R"(<g palette="none"/>)", "no palette"},
        {R"(<define name="a"><a/></define><a/>)", "contains itself"},
        {R"(<with a="b" b="a"><g fill="a"/></with>)", "made of itself"},
    };
    // The faulty file is reached through an include, yet the message must name that file and not
    // user.svg.
    Write("user.svg", R"(<svg><include href="art/_part"/></svg>)");
    for (const auto& [source, message] : cases) {
        Write("art/_part.svg", "<svg>\n" + source + "\n</svg>");
        EXPECT_THAT(Bake().errors,
                    ElementsAre(testing::AllOf(testing::StartsWith("art/_part.svg:2: "), testing::HasSubstr(message))));
    }
}

TEST(PathTest, ReadsRelativeSmoothAndArcCommands) {
    // Bounds follow the curve, not its control points: a quadratic control at -20 peaks at -10,
    // and cubic controls at -8 peak at -6. T and s mirror the previous control, giving 10 and 6
    // below. In "01 20,0" the two arc flags are written without a gap. The last arc takes the long
    // way round, three quarters of the circle, and so touches all four sides.
    const std::pair<const char*, Box> cases[] = {
        {"m10,10 h20 v-30 l-5-5z", {{10, -25}, {30, 10}}},        {"M0,0 Q10,-20 20,0 T40,0", {{0, -10}, {40, 10}}},
        {"M0,0 c0,-8 10,-8 10,0 s10,8 10,0", {{0, -6}, {20, 6}}}, {"M-10,0 a10,5 0 01 20,0", {{-10, -5}, {10, 0}}},
        {"M10,0 A10,10 0 1 0 0,10", {{-10, -10}, {10, 10}}},
    };
    for (const auto& [data, bounds] : cases) {
        EXPECT_THAT(Path::Parse(data).Bounds().min, IsNear(bounds.min.x, bounds.min.y)) << data;
        EXPECT_THAT(Path::Parse(data).Bounds().max, IsNear(bounds.max.x, bounds.max.y)) << data;
    }
}

}  // namespace
}  // namespace tests
