/*
 * Runs the hint widgets through simulated time and checks when they move, what they call back and
 * how they go away. The animated hints are watched through animator events, the hand and the mark
 * through position, scale and sounds. One test writes its own rig and template and validates them
 * without playing anything.
 */
#include "engine/core/Time.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/hints/HintHand.h"
#include "game/ui/hints/HintManager.h"
#include "game/ui/hints/OneTimeHighlight.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

using Hints = WidgetTest;

TEST_F(Hints, PlayOneAtATimeAndOnlyInView) {
    Make(R"(
components: [Camera, HintManager]
children:
  - each: [{name: Left, position: [-2, 0]}, {name: Right, position: [2, 0]}, {name: Away, position: [40, 0]}]
    children:
      - components:
          Animator: {clips: {Wiggle: {length: 1, rotate: {wave: 5}, events: {0.1: wiggled}}}}
          Hint: {animator: ., animationClip: Wiggle, state: Enable}
)");
    std::vector<double> plays;
    // Each animator reports its event 0.1 s into the clip, so the gaps between reports equal the
    // gaps between plays. The animator is captured by value because the loop variable changes;
    // plays is captured by reference and has to live until the frames have run.
    for (Animator* animator : Object::FindComponents<Animator>()) {
        animator->eventPassed
            .Subscribe([&plays, animator](const std::string&) {
                EXPECT_NE(animator->Owner().Parent()->Name(), "Away");
                plays.push_back(Time::Now());
            })
            .Detach();
    }
    RunSeconds(60);
    ASSERT_GE(plays.size(), 4u);
    // The first hint waits at least 13 s, and the gap of nearly 8 s also holds between different
    // hints, as both visible ones write to the same list.
    EXPECT_GE(plays.front(), 13);
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_GE(plays[i] - plays[i - 1], 7.9);
}

TEST_F(Hints, TheHandSlidesThenTapsAndForgetsWhatItIsCalledAwayFrom) {
    MakeUI(
        "[{name: From, components: [RectTransform]}, {name: To, components: {RectTransform: {anchor: top-right}}}, "
        "{template: ui/hint-hand}]");
    auto& hand = The<HintHand>();
    bool done = false;
    // The tapping is requested from inside the slide's own callback, so the hand must accept a new
    // hint while it is finishing the last one.
    hand.ShowHintSlide(Named("From"), Named("To"), 1,
                       [&] { hand.ShowHintTapping(Named("To"), 3, [&] { done = true; }); });
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(Vec2(hand.Owner().Position()), (MiddleOf("From") + MiddleOf("To")) / 2.f), 20);
    RunSeconds(4);
    EXPECT_LT(glm::distance(Vec2(hand.Owner().Position()), MiddleOf("To")), 0.1);
    EXPECT_EQ(SoundsStarted(), 3u);
    // The exchange also resets the flag, so that the next part can show that its callback did not
    // run.
    EXPECT_TRUE(std::exchange(done, false));

    hand.ShowHintTapping(Vec3(0), 1, [&] { done = true; });
    // Disappear has to drop the pending callback along with the hint: done stays false long after
    // one tap would have ended.
    hand.Disappear(0.2f);
    RunSeconds(2);
    EXPECT_FALSE(done);
    EXPECT_EQ(ScaleOf("HintHand"), 0);
}

TEST_F(Hints, TheHandsTapMustOutlastTheLeadOfItsSound) {
    // Doubled braces are how fmt writes a single one. The limit is strict: a tap of exactly 0.2 s
    // is refused at validation, while 0.25 s passes.
    const auto handWithTap = [this](std::string_view rig, float tap) {
        WriteContent(fmt::format("ui/{}.rig.yaml", rig),
                     fmt::format("sheet: ui/hand\nclips: {{idle: {{length: 1}}, tap: {{length: {}}}}}", tap));
        WriteContent(
            fmt::format("{}.template.yaml", rig),
            fmt::format("components: {{HintHand: {{trailPs: Trail, skeletonGraphics: Hand}}}}\nchildren:\n"
                        "  - {{name: Trail, components: {{ParticleSystem: {{pictures: [effects/effects#sparkle]}}}}}}\n"
                        "  - {{name: Hand, components: {{Rig: {{rig: ui/{}}}}}}}",
                        rig));
        Construction(*Template::Load(rig)).Validate();
    };
    EXPECT_THAT([&] { handWithTap("short", 0.2f); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("the hand's tap must last longer than 0.2 s")));
    EXPECT_NO_THROW(handWithTap("long", 0.25f));
}

TEST_F(Hints, TheMarkPulsesAndLeavesAfterItsDelay) {
    MakeUI("[{template: ui/exclamation-mark}]");
    EXPECT_EQ(ScaleOf("ExclamationMark"), 0);
    The<ExclamationMark>().Appear();
    RunSeconds(1);
    EXPECT_NEAR(ScaleOf("ExclamationMark"), 0.8, 0.02);
    The<ExclamationMark>().Hide(1);
    // Hide(1) keeps the mark at its size for the whole second; the shrinking that follows is over
    // by 1.6 s.
    RunSeconds(0.9);
    EXPECT_NEAR(ScaleOf("ExclamationMark"), 0.8, 0.02);
    RunSeconds(0.7);
    EXPECT_EQ(ScaleOf("ExclamationMark"), 0);
}

TEST_F(Hints, AUsedHighlightDoesNotComeBack) {
    constexpr auto HIGHLIGHT = "{name: Glow, components: {OneTimeHighlight: {key: glowSeen}}}";
    Make(HIGHLIGHT);
    RunFrames();
    The<OneTimeHighlight>().RemoveHighlight();
    // The second object has the same key, so what the first one stored must remove it within a
    // frame.
    Make(HIGHLIGHT);
    RunFrames();
    EXPECT_FALSE(Object::Find("Glow"));
}

}  // namespace
}  // namespace tests
