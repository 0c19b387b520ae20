#include "engine/render/RenderModule.h"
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

    const engine::Image image =
        Preview(settings, {.names = {"toy"}, .background = "#00f", .size = {{100, 100}}}, engine::StartRenderModule);
    EXPECT_EQ(image.At(50, 10), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(5, 5), (engine::Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(IsBaked("unused.sheet"));
}

}  // namespace
}  // namespace tests
