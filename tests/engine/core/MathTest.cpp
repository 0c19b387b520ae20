/*
 * Tests the engine's numeric helpers in two ways: against values worked out by hand, and by
 * stepping through many inputs to check bounds, continuity and direction of travel. The damping
 * tests simulate frames, passing the same velocity variable to successive calls because the
 * spring's state lives there and in the current value.
 */
#include <gmock/gmock.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace tests {
namespace {

using namespace engine;

TEST(MathTest, EveryEaseIsContinuousFromZeroToOne) {
    for (const auto& [ease, name] : ENUM_MEMBERS<Ease>) {
        EXPECT_TRUE(Eased(ease, 0) == 0 && Eased(ease, 1) == 1) << name;
        // Neighbours 0.001 apart may differ by 0.05, which permits a slope of 50 but catches a
        // jump between pieces.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << name;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(MathTest, EasesTakeTheirTextbookShapes) {
    // The bounces derive from one another: InBounce(0.5) is 1 - 0.765625 = 0.234375, and
    // InOutBounce(0.25) is half of that.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-5f) << EnumName(ease) << t;
}

TEST(MathTest, CurvesClampOrLoopAndDoNotOvershootTheirKeys) {
    // The middle key is the peak, where smooth tangents would bulge above 1 if left unlimited.
    const std::vector<Curve::Key> keys = {{0, 0}, {0.2f, 1}, {1, 0.5f}};
    const Curve curve(keys);
    for (int i = 0; i <= 100; ++i) ASSERT_LE(curve.Evaluate(i / 100.f), 1);
    EXPECT_EQ(curve.Evaluate(7), 0.5f);
    // The keys span 1, so 2.2 wraps to about 0.2, the time of the second key.
    EXPECT_NEAR(Curve(keys, CurveWrap::Loop).Evaluate(2.2f), 1, 1e-4f);
    // Two keys make a straight line; a smoothstep would give 0.15625 here.
    EXPECT_NEAR(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f, 1e-6f);
}

TEST(MathTest, SmoothDampTakesTheShortWayAndSettles) {
    float angle = 350;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDampAngle(angle, 10, velocity, 0.2f, UNLIMITED, 1 / 60.f);
        // The short way from 350 to 10 is 20 degrees upward, and the result runs on to 370 without
        // wrapping.
        ASSERT_TRUE(next >= angle && next <= 370);
        angle = next;
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(MathTest, SmoothDampIsCriticallyDampedAndHeedsItsSpeedLimit) {
    constexpr float FRAME = 1 / 60.f;
    const Vec3 goal(10, 0, -10);
    float x = 0;
    float speed = 0;
    Vec3 v(0);
    Vec3 velocity(0);
    for (int frame = 1; frame <= 600; ++frame) {
        const float next = SmoothDamp(x, 1, speed, 0.2f, UNLIMITED, FRAME);
        ASSERT_TRUE(next >= x && next <= 1) << frame;
        x = next;
        // Twelve frames are 0.2 s, the smooth time. With a rate of 2 / 0.2 = 10, the spring's 1 -
        // (1 + 10t)e^(-10t) gives 1 - 3e^-2, about 0.594.
        if (frame == 12)
            EXPECT_NEAR(x, 1 - 3 * std::exp(-2.f), 0.01f) << "a critically damped spring at its smooth time";
        const Vec3 nextV = SmoothDamp(v, goal, velocity, 0.5f, 5, FRAME);
        // A positive product would mean that the step ended beyond the plane through the goal,
        // square to the way there.
        ASSERT_LE(glm::dot(goal - v, nextV - goal), 0) << "overshot at frame " << frame;
        v = nextV;
        if (frame == 60) EXPECT_LT(glm::length(v), 5.01f) << "no faster than 5 a second";
    }
    EXPECT_NEAR(x, 1, 1e-5f);
    EXPECT_LT(glm::distance(v, goal), 1e-3f);
    EXPECT_EQ(SmoothDamp(0.5f, 1, speed, 0.2f, UNLIMITED, 0), 0.5f) << "no time, no move";
}

TEST(MathTest, GradientsBlendBetweenStopsAndHoldTheEnds) {
    const Gradient gradient({{0.25f, Color(1, 0, 0, 1)}, {0.75f, Color(0, 0, 1, 0)}});
    // Halfway between the stops alpha blends along with the colour; times outside them take the
    // nearer stop.
    const std::pair<float, Color> cases[] = {{-1, Color(1, 0, 0, 1)},
                                             {0.25f, Color(1, 0, 0, 1)},
                                             {0.5f, Color(0.5f, 0, 0.5f, 0.5f)},
                                             {2, Color(0, 0, 1, 0)}};
    for (const auto& [time, color] : cases) EXPECT_EQ(gradient.Evaluate(time), color) << time;
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

TEST(MathTest, AnglesReadFromZeroTo360AndASlerpStopsAtItsEnd) {
    // Different angle triples can describe one rotation, so the first reading is compared with a
    // second one and not with the input.
    const Vec3 read = ToEuler(FromEuler(Vec3(-30, 200, -90)));
    EXPECT_LT(glm::distance(ToEuler(FromEuler(read)), read), 1e-3f);
    EXPECT_TRUE(read.x >= 0 && read.y >= 0 && read.z >= 0 && read.x < 360 && read.y < 360 && read.z < 360) << read.z;
    EXPECT_NEAR(ToEuler(FromEuler(Vec3(0, 0, -90))).z, 270, 1e-3f);

    const Quat from = FromEuler(Vec3(0, 0, 10));
    const Quat to = FromEuler(Vec3(0, 0, 80));
    EXPECT_NEAR(ToEuler(Slerp(from, to, 2)).z, 80, 1e-3f) << "twice the way is all of it";
    EXPECT_NEAR(ToEuler(Slerp(from, to, 0.5f)).z, 45, 1e-3f);
}

TEST(MathTest, HalvesRoundToEvenAndIntegerRangesExcludeTheTop) {
    EXPECT_THAT((std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5)}), testing::ElementsAre(0, 2, 2));
    Generator generator(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(generator.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(generator.Range(3, 3), 3) << "an empty range gives its bottom";
    // The first draws of these seeds are the lowest and the highest there are.
    EXPECT_EQ(Generator(10280323).Range(2.f, 5.f), 2);
    // Tied to the generator's exact sequence: another algorithm needs other seeds.
    EXPECT_EQ(Generator(14066656).Range(2.f, 5.f), 5) << "a float range includes its top";
}

TEST(MathTest, ClampsTakeAnUpsideDownRangeAndNearlyEqualVectorsAreEqual) {
    // With low 3 and high 1, the low bound wins: 2 gives 3, where testing the high bound first
    // would give 1.
    const std::tuple<float, float, float, float> clamps[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10},
                                                             {5, 3, 1, 1},  {0, 3, 1, 3},   {2, 3, 1, 3}};
    for (const auto [value, low, high, clamped] : clamps)
        EXPECT_EQ(Clamp(value, low, high), clamped) << value << " in " << low << ".." << high;

    const Vec3 at(120, -3, 0.5f);
    EXPECT_TRUE(Approximately(at, at + Vec3(2e-6f, 0, 0)));
    EXPECT_FALSE(Approximately(at, at + Vec3(1e-3f, 0, 0)));
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Approximately(1000, 1000.01f));
}

TEST(MathTest, NoiseStaysWithinZeroToOneAndWandersSmoothlyOverAllOfIt) {
    float lowest = 1, highest = 0;
    for (int i = 0; i < 4000; ++i) {
        const float x = i * 0.013f - 20, y = i * 0.007f + 3;
        const float here = PerlinNoise(x, y);
        ASSERT_TRUE(here >= 0 && here <= 1) << x << ", " << y;
        ASSERT_NEAR(here, PerlinNoise(x + 0.01f, y), 0.05f) << x << ", " << y;
        ASSERT_NEAR(here, PerlinNoise(x, y + 0.01f), 0.05f) << x << ", " << y;
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
    }
    // Noise that hovered around the middle would pass the checks above, so the walk must also come
    // near both ends.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    // Both points sit at the same place within their cells and differ by one whole cell in y.
    EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(0.5f, 1.5f)) << "both coordinates count";
}

}  // namespace
}  // namespace tests
