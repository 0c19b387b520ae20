/*
 * Clips are written as short texts, built into a rig and checked by the pose, events or errors
 * that come out. Most of the notation is covered by a table that poses one bone at given times;
 * the other tests cover spline shape, layered events, shared libraries and the messages for faulty
 * files.
 */
#include "tests/engine/rig/RigTest.h"

namespace tests {
namespace {

using testing::HasSubstr;

class Clips : public RigTest {};

TEST_F(Clips, GiveTheValuesThatTheyAreWrittenFor) {
    struct Case {
        const char* clip;
        std::vector<std::pair<float, float>> armXAtTime;
    };
    // Every expected value can be worked out by hand. With keys 2 at 0.5 and 10 at 1.5, time 0.75
    // is a quarter of the way, so 4, and Step keeps 10 until time 2. A key at 50% of length 2 sits
    // at 1, and InQuad at 0.5 gives 0.25 * 8 = 2. A lag of 0.25 puts arm, second in its list, a
    // quarter wave behind: -4 at the start. Speed 2, amount 3 and mirror turn ramp's 5 at time
    // 0.25 into -15.
    const Case cases[] = {
        {"{arm.x: 7}", {{0, 7}, {3, 7}}},
        {"{arm.x: {0.5: 2, 1.5: 10 Linear, 2: 0 Step}}", {{0, 2}, {0.75, 4}, {1.9, 10}, {2, 0}}},
        {"{length: 2, arm.x: {0: 0, 50%: 8 InQuad}}", {{0.5, 2}, {1.5, 8}}},
        {"{length: 3, arm.x: [0, 10, 10, 4]}", {{0.5, 5}, {1.5, 10}, {3, 4}}},
        {"{length: 1, arm.move: [3, 4]}", {{0, 3}, {1, 3}}},
        {"{length: 2, arm.x: {keys: [0, 8], ease: Linear, cycles: 2, phase: 0.25}}", {{0, 2}, {0.5, 6}, {1, 2}}},
        {"{length: 2, arm.x: {wave: 4, around: 1, cycles: 2}}", {{0.25, 5}, {1.75, -3}}},
        {"{length: 1, 'body,arm.x': {wave: 4, lag: 0.25}}", {{0, -4}, {0.5, 4}}},
        {"{length: 1, arm.x: {wave: 4, fade: {0: 1, 1: 0 Linear}}}", {{0.25, 3}, {0.75, -1}}},
        {"{use: [ramp, ramp], arm.x: 1}", {{0.5, 11}, {1, 21}}},
        {"{length: 3, use: ramp}", {{0, 0}, {1.5, 5}, {3, 10}}},
        {"{length: 3, use: {clip: ramp, at: 1}}", {{0.5, 0}, {1.5, 5}, {2.5, 0}}},
        {"{length: 3, use: {clip: ramp, at: 1, hold: true}}", {{2.5, 10}}},
        {"{use: {clip: ramp, speed: 2, amount: 3, mirror: true}}", {{0.25, -15}, {9, -30}}},
        {"{sequence: [{clip: ramp, times: 2}, {clip: ramp, reverse: true}]}", {{1.2, 2}, {2, 10}, {2.2, 8}, {3, 0}}},
        {"{use: {clip: ramp, swap: {arm: body}}}", {{0.5, 99}}},
        {"{use: {clip: ramp, except: arm.*}}", {{0.5, 0}}},
        {"{tail?.x: 3, wing*?.x: 3, a*.x: 2}", {{0, 2}}},
    };
    for (const Case& c : cases) {
        // Each case becomes the clip "it" beside "ramp", whose 99 on body shows up on arm only
        // when the two are swapped. Doubled braces are fmt's way of writing single ones.
        Rig& rig =
            MakeRig(fmt::format("clips:\n  ramp: {{arm.x: {{0: 0, 1: 10 Linear}}, body.x: 99}}\n  it: {}", c.clip));
        for (const auto& [time, expected] : c.armXAtTime) {
            // Clearing the track and the pose before each sample keeps it independent of the times
            // tried before it.
            rig.GetTracks().Clear(0);
            rig.GetSkeleton().ResetToSetupPose();
            rig.GetTracks().Play(0, "it", false);
            rig.Step(time);
            EXPECT_NEAR(Posed(rig, "arm", BoneX), expected, 1e-3) << c.clip << " at " << time;
        }
    }
}

TEST_F(Clips, AClosedSplineRunsThroughItsSeamAndNeverOvershoots) {
    // Equal first and last values make the motion closed, and the uneven spacing makes overshoot
    // likely for a plain spline.
    const KeyedMotion motion({{0, 0}, {0.1f, 10}, {1.5f, -10}, {2, 0}});
    constexpr float H = 1e-4f;
    EXPECT_GT(motion.At(H) / H, 10);
    // The slope leaving the start must match the slope arriving at the end: as the motion is 0 at
    // both, each is a value close by divided by H.
    EXPECT_NEAR(motion.At(H) / H, -motion.At(2 - H) / H, 1);
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(std::abs(motion.At(time)), 10.0001f);
}

TEST_F(Clips, LayersBringTheirEventsAlong) {
    Rig& rig = MakeRig(R"(clips:
  step: {length: 1, events: {0: lift, 1: land}}
  walk: {length: 1, use: {clip: step, speed: 2}})");
    std::vector<std::string> events;
    for (const ClipEvent& event : rig.Data().FindClip("walk")->events)
        events.push_back(fmt::format("{} {}", event.time, event.name));
    // At double speed the step lasts 0.5 and is played twice to fill the walk. Two events share
    // 0.5, so no order is asked for.
    EXPECT_THAT(events, testing::UnorderedElementsAre("0 lift", "0.5 land", "0.5 lift", "1 land"));
}

TEST_F(Clips, ALibraryIsScaledForTheRigAndItsClipsCanBeBuiltOn) {
    WriteContent("moves.clips.yaml", "lean: {arm.x: 10, arm.rotate: 5}\nbow: lean");
    Rig& rig = MakeRig("libraries: [{clips: moves, move: 2}]\nclips: {lean: {use: lean, arm.x: 1}}");
    rig.GetTracks().Play(0, "bow", false);
    rig.Step(0);
    // The rig's lean takes the library's 10, doubled by move, and adds 1. The library's bow
    // follows that rebuilt lean, so it gives 21, not 20; the rotation is not scaled.
    EXPECT_EQ(Posed(rig, "arm", BoneX), 21);
    EXPECT_EQ(Posed(rig, "arm", BoneRotate), 5);
}

TEST_F(Clips, FaultsAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {a: {leg.x: 1}}", "no 'leg'"},
        {"clips: {a: {arm.spin: 1}}", "arm.spin"},
        {"clips: {a: {arm.x: [1, 2]}}", "length"},
        {"clips: {a: {arm.x: {1: 0, 0.5: 2}}}", "out of order"},
        {"clips: {a: {arm.x: {1: 3 OutFast}}}", "OutFast"},
        {"clips: {a: b, b: a}", "made of itself"},
        {"clips: {a: {eyes.show: wink}}", "eyes.wink"},
        {"bones: {body: {parent: arm}}", "depends on itself"},
        {"bones: {tail: {at: [0, 0], spring: true}}", "tip"},
        {"slots: {hat: head}", "no bone 'head'"},
        {"skins: {red: {arm: '#leg'}}", "doll#leg"},
        {"skins: {red: 'doll#cow-*'}", "no part"},
        {"libraries: [nowhere]", "nowhere"},
        {"colour: red", "colour"},
    };
    for (const auto& [text, problem] : cases) {
        const std::string path = WriteRig(text);
        EXPECT_THAT([&] { Asset<RigData>::Load(path)->Check(); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(path + ".rig.yaml:2"), HasSubstr(problem))))
            << text;
    }
}

}  // namespace
}  // namespace tests
