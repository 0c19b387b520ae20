/*
 * Checks the small helpers on their own, without the game's scenes: coroutines stepped by frames,
 * flood fills, skin names and curves. The coroutine tests count steps against frames run.
 */
#include "engine/content/SceneManager.h"
#include "game/creatures/AnimalData.h"
#include "game/frame/utils/Easing.h"
#include "game/frame/utils/FrameTask.h"
#include "game/frame/utils/MathHelper.h"
#include "game/frame/utils/TextureExtension.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using namespace game;

using UtilsTest = AppTest;

// Counts before it compares: a limit of 3 takes three steps and ends on the third without waiting
// again. The counter belongs to the caller and must outlive the task.
Task Count(int* steps, int limit) {
    while (++*steps < limit) co_await NextFrame();
}

TEST_F(UtilsTest, AFrameTaskSkipsAFrameCanBeHeldAndReportsOnlyItsOwnEnd) {
    int steps = 0;
    int finished = 0;
    FrameTask task(Count(&steps, 3));
    const Subscription listening = task.OnFinish().Subscribe([&] { ++finished; });
    EXPECT_EQ(steps, 0);
    RunFrames();
    // Stopping only holds the task: no finish is reported, and Start goes on from step 1 to 3.
    task.Stop();
    RunFrames(5);
    EXPECT_TRUE(steps == 1 && finished == 0 && !task.IsRunning());
    task.Start();
    RunFrames(5);
    EXPECT_TRUE(steps == 3 && finished == 1 && !task.IsRunning());

    Object::Find("FrameTaskRunner")->DestroyNow();
    EXPECT_FALSE(FrameTask(Count(&steps, 9)).IsRunning());
}

TEST_F(UtilsTest, AFrameTaskOutlivesTheSceneThatStartedIt) {
    WriteContent("scenes.yaml", "{First: bare, Second: bare}");
    WriteContent("bare.scene.yaml", "objects: [{name: Stage}]");
    SceneManager::Load("First");
    RunFrames();
    int steps = 0;
    const FrameTask task(Count(&steps, 100));
    RunFrames(2);
    SceneManager::Load("Second");
    RunFrames(3);
    EXPECT_EQ(SceneManager::Active().name, "Second");
    // Two frames before the change and three after it: no step is lost in between.
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(task.IsRunning());
}

TEST_F(UtilsTest, FloodFillsStopAtOtherColoursOrAtTheBorder) {
    constexpr Pixel RED{255, 0, 0, 255};
    constexpr Pixel INK{0, 0, 0, 255};
    constexpr Pixel BLUE{0, 0, 255, 255};
    Image image(3, 3);
    // The ink diagonal leaves three blank pixels on either side. The first fill stops at ink and
    // does not slip through diagonally; the second stops only at red, so it takes the ink too: 3 +
    // 3 = 6.
    for (int i = 0; i < 3; ++i) image.At(i, i) = INK;
    TextureExtension::FloodFillArea(image, 2, 0, RED);
    EXPECT_EQ(std::ranges::count(image.Pixels(), RED), 3);
    TextureExtension::FloodFillBorder(image, 0, 2, BLUE, RED);
    EXPECT_EQ(std::ranges::count(image.Pixels(), BLUE), 6);
}

TEST_F(UtilsTest, NamesAndCurves) {
    EXPECT_EQ(AnimalData::GetUnicornSkinNameByType(UnicornTypes::DedozevBee, true), "dedozevSkins/dedozevBee");
    EXPECT_EQ(AnimalData::GetUnicornSkinNameByType(UnicornTypes::None, true), "none");
    EXPECT_EQ(MathHelper::Parabola({0, 1, 0}, {4, 1, 0}, 2, 0.5f), Vec3(2, 3, 0));
    // Starting at 10 with a change of 8 over 2, the curve is at 14 halfway. The second half eases
    // in and has gained 1 at 1.5.
    EXPECT_FLOAT_EQ(Easing::QuadEaseOutIn(1.5f, 10, 8, 2), 15);
    EXPECT_TRUE(Vector2Extensions::PointInTriangle2D({1, 0}, {0, 0}, {0, 2}, {2, 0}));
    EXPECT_FALSE(Vector2Extensions::PointInTriangle2D({2, 2}, {0, 0}, {0, 2}, {2, 0}));
}

}  // namespace
}  // namespace tests
