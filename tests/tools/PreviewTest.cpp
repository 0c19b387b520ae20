/*
 * Draws small contents through Preview and checks the pixels that come out. The tests write
 * sources with the fixture's Write, let Preview bake and draw them under its settings, and read
 * the image at single points or through InkOf, which sums up one colour. Flat colours keep the
 * figures and the background apart in the counts.
 */
#include "engine/render/RenderModule.h"
#include "engine/rig/RigModule.h"
#include "tests/tools/BakeTest.h"
#include "tools/bake/preview/Preview.h"

namespace tests {
namespace {

using PreviewTest = BakeTest;

TEST_F(PreviewTest, FramesATemplateAndBakesOnlyWhatItShows) {
    Write("ball.svg", R"(<svg><circle r="50" fill="#f00"/></svg>)");
    Write("unused.svg", R"(<svg><circle r="50"/></svg>)");
    Write("toy.template.yaml",
          "{name: Toy, active: false, position: [30, 7, 0], components: [{Sprite: {picture: ball}}]}");

    // The circle of radius 50 fills the 100 by 100 image if it is centred in spite of the
    // template's position and inactive state. Then (50, 10) is 40 pixels above the centre and red,
    // while (5, 5) is about 64 pixels away and shows the background.
    const engine::Image image =
        Preview(settings, {.names = {"toy"}, .background = "#00f", .size = {{100, 100}}}, engine::StartRenderModule);
    EXPECT_EQ(image.At(50, 10), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(5, 5), (engine::Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(IsBaked("unused.sheet"));
}

/// The pixels of one colour: how many, the leftmost, and how many separate patches they make.
struct Ink {
    int count = 0;
    int left = 0;
    int patches = 0;
};

Ink InkOf(const engine::Image& image, engine::Pixel color) {
    // Without a match `left` stays at the width, one past the last column.
    Ink ink{.left = image.Width()};
    std::vector<bool> seen(image.Pixels().size());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != color || seen[y * image.Width() + x]) continue;
            ++ink.patches;
            // Fills the patch from its first pixel with a stack. Several neighbours may push the
            // same pixel, so `seen` is tested when it is taken off; the bounds come first, as
            // steps run over the edge. Patches that touch only at a corner count separately.
            for (std::vector<glm::ivec2> open{{x, y}}; !open.empty();) {
                const glm::ivec2 at = open.back();
                open.pop_back();
                if (at.x < 0 || at.y < 0 || at.x >= image.Width() || at.y >= image.Height()) continue;
                if (seen[at.y * image.Width() + at.x] || image.At(at.x, at.y) != color) continue;
                seen[at.y * image.Width() + at.x] = true;
                ++ink.count;
                ink.left = std::min(ink.left, at.x);
                for (const glm::ivec2& step :
                     {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)})
                    open.push_back(at + step);
            }
        }
    }
    return ink;
}

TEST_F(PreviewTest, ShowsARigInEachSkinAndAtEachMomentOfAClip) {
    settings.extraFiles = {{"fonts/Quicksand-Bold.ttf", VIVLETS_FONT}};
    Write("doll.svg", R"(<svg><g part="body"><rect width="40" height="40" fill="#f00"/></g></svg>)");
    Write("doll-blue.svg", R"(<svg><g part="body"><rect width="40" height="40" fill="#00f"/></g></svg>)");
    Write("doll.rig.yaml",
          "sheet: doll\nskins: {blue: doll-blue}\nclips:\n  slide: {length: 1, body.x: {0: 0, 1: 120}}\n");
    const auto show = [&](PreviewOptions options) {
        options.names = {"doll"};
        options.background = "#0f0";
        options.rig.cell = 200;
        return Preview(settings, options, [] {
            engine::StartRenderModule();
            engine::StartRigModule();
        });
    };
    constexpr engine::Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

    // `default` is not listed among the rig's skins: it draws the red sheet itself.
    const engine::Image skins = show({.rig = {.skins = "default,blue"}});
    EXPECT_EQ(InkOf(skins, RED).patches, 1);
    EXPECT_EQ(InkOf(skins, BLUE).patches, 1);
    EXPECT_NEAR(InkOf(skins, BLUE).count, InkOf(skins, RED).count, 100) << "the skins are drawn alike";
    EXPECT_EQ(InkOf(show({.rig = {.skin = "blue"}}), RED).count, 0);

    const engine::Image strip = show({.frames = 4, .rig = {.clip = "slide"}});
    const Ink start = InkOf(show({.time = 0, .rig = {.clip = "slide"}}), RED);
    const Ink end = InkOf(show({.time = 1, .rig = {.clip = "slide"}}), RED);
    EXPECT_EQ(InkOf(strip, RED).patches, 4) << "each frame has a cell";
    // Both stills must be framed alike for this to hold: a view fitted to the body at each moment
    // would hide its move.
    EXPECT_GT(end.left, start.left + 50) << "the clip moves the body to the right";
    EXPECT_THROW(show({.rig = {.clip = "hop"}}), std::exception);
    EXPECT_THROW(show({.rig = {.skins = "green"}}), std::exception);
}

}  // namespace
}  // namespace tests
