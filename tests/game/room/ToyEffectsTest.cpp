/*
 * Runs a hop, a shake and a bounce on small objects built from inline descriptions, without
 * entering a room. Each test steps the frames itself and checks both the movement and the return
 * to rest, with a second press or click in the middle where one must be ignored.
 */
#include "engine/rig/Animator.h"
#include "game/room/toys/effects/JumpEffect.h"
#include "game/room/toys/effects/ObjectBounce.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using ToyEffects = GameTest;

TEST_F(ToyEffects, APressDuringAHopStartsNoSecondHop) {
    Object& hopper =
        Make("position: [2, 3, 0]\ncomponents: {JumpEffect: {jumpHeight: 1, scaleUpDuringJump: [0.8, 1.2]}}");
    auto& hop = hopper.RequireComponent<JumpEffect>();
    float highest = 0;
    // The height is sampled after every frame, because the peak falls between the checks and would
    // otherwise be missed.
    const auto run = [&](double seconds) {
        for (double time = 0; time < seconds; time += FRAME) {
            RunFrames();
            highest = std::max(highest, hopper.LocalPosition().y);
        }
    };
    hop.OnPointerDown({});
    run(0.2);
    hop.OnPointerDown({});
    // Crouch, rise and fall take 0.45 s together; a second hop begun at 0.2 s would still be in the air at 0.5 s.
    run(0.3);
    EXPECT_GT(highest, 3.5f);
    // Compared exactly, not nearly: a small error left by each hop would add up over many presses.
    EXPECT_EQ(hopper.LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(hopper.LocalScale(), Vec3(1));
}

TEST_F(ToyEffects, AShakeMovesOneItemAtATimeAndPutsEachBack) {
    const Object& shelf = Make(R"(
        components: {RandomItemShake: {objList: [A, B, C], amount: 8, speed: 20, minTime: 0.5, maxTime: 0.7}}
        children: [{name: A, position: [0, 1]}, {name: B, position: [0, 2]}, {name: C, position: [0, 3]}])");
    // The resting height comes from the name: A gives 1, B gives 2 and C gives 3.
    const auto rest = [](const Object& item) { return Vec3(0, item.Name()[0] - 'A' + 1, 0); };
    int framesShaking = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        const auto moved = std::ranges::count_if(shelf.Children(), [&](const Object* item) {
            // The shake may only move an item along x.
            EXPECT_EQ(Vec2(item->LocalPosition().y, item->LocalPosition().z), Vec2(rest(*item).y, 0));
            return item->LocalPosition() != rest(*item);
        });
        EXPECT_LE(moved, 1) << "frame " << frame;
        framesShaking += moved;
    }
    // Since at most one item moves, this counts frames with a shake. Without it, an effect that
    // never moved anything would pass.
    EXPECT_GT(framesShaking, 200);
}

TEST_F(ToyEffects, ABounceIgnoresClicksUntilItsClipHasEnded) {
    const Object& toy = Make(R"(
        components:
          Animator: {clips: {TopPivot: {length: 0.5, rotate: {wave: 5}}}, triggers: {TopPivot: TopPivot}}
          ObjectBounce:
            {animator: ., bounceType: TopPivot, shadow: Shadow, useShadow: true,
             bounceStartEvent: Resting.SetActive(false), bounceFinishEvent: Resting.SetActive(true)}
        children: [{name: Shadow}, {name: Resting, active: false}])");
    auto& bounce = toy.RequireComponent<ObjectBounce>();
    auto& animator = toy.RequireComponent<Animator>();
    const Object &shadow = *toy.FindChild("Shadow"), &resting = *toy.FindChild("Resting");
    RunFrames(2);
    EXPECT_TRUE(resting.IsActiveSelf()) << "the scene starts at rest";
    EXPECT_FALSE(shadow.IsActiveSelf() || animator.IsEnabled());

    // The second round shows that a finished bounce accepts clicks again.
    for (int bounces = 0; bounces < 2; ++bounces) {
        bounce.OnPointerClick({});
        RunSeconds(0.3);
        bounce.OnPointerClick({});
        RunFrames();
        // Had the second click restarted the clip, its time would be about one frame here.
        EXPECT_GT(animator.StateTime(), 0.3f) << "a click in the middle starts nothing";
        EXPECT_TRUE(shadow.IsActiveSelf() && animator.IsEnabled() && !resting.IsActiveSelf());
        // That makes a little over 0.55 s since the first click, past the clip's 0.5 s; a clip
        // restarted at 0.3 s would still be playing.
        RunSeconds(0.25);
        EXPECT_FALSE(shadow.IsActiveSelf() || animator.IsEnabled());
        EXPECT_TRUE(resting.IsActiveSelf());
    }
}

}  // namespace
}  // namespace tests
