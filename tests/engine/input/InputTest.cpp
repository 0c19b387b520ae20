/*
 * Checks how raw finger, key and text events become the per-frame state that games poll. A test
 * pushes events into InputFeed, runs a frame, and reads Input; nothing is visible before that
 * frame. NextPhases bundles the last two steps for touches. Several events may be fed between
 * frames, and the tests pin down which of them merge, which wait for a later frame and which are
 * dropped.
 */
#include "engine/input/Input.h"

#include "engine/core/App.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputModule.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public AppTest {
protected:
    InputTest() { StartInputModule(); }

    // Each call uses up one frame, so successive calls read successive states. The phases come in
    // the order of Input::Touches.
    std::vector<TouchPhase> NextPhases() {
        RunFrames(1);
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, ClicksWithinOneFrameAreSpreadOutAndNoneIsLost) {
    // Four events are fed before a single frame runs. A down and its up may not share a frame, or
    // polling code would miss the click, so they take four frames: Began, Ended, Began, Ended.
    for (const float x : {10.f, 50.f}) {
        InputFeed::FingerDown(0, {x, 20});
        InputFeed::FingerUp(0, {x + 1, 20});
    }
    std::set<int> ids;
    for (const float x : {10.f, 50.f}) {
        ASSERT_THAT(NextPhases(), ElementsAre(Began));
        EXPECT_TRUE(Input::PrimaryWentDown());
        // The release lies one unit further right, yet must not show in the frame of the press.
        EXPECT_EQ(Input::Touches()[0].position, Vec2(x, 20));
        ids.insert(Input::Touches()[0].fingerId);
        ASSERT_THAT(NextPhases(), ElementsAre(Ended));
        EXPECT_TRUE(Input::PrimaryWentUp());
    }
    EXPECT_THAT(NextPhases(), IsEmpty());
    // Both clicks were fed as finger 0, but each touch gets an id of its own.
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(InputTest, MovesOfOneFrameAddUpAndHoveringIsIgnored) {
    InputFeed::FingerMove(0, {500, 500});
    InputFeed::FingerDown(0, {10, 10});
    ASSERT_THAT(NextPhases(), ElementsAre(Began));
    InputFeed::FingerMove(0, {15, 10});
    InputFeed::FingerMove(0, {30, 5});
    ASSERT_THAT(NextPhases(), ElementsAre(Moved));
    // The two moves add up from the last reported position: (30, 5) - (10, 10) = (20, -5).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, -5));
    ASSERT_THAT(NextPhases(), ElementsAre(Stationary));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, ASecondFingerIsNotPrimaryAndIsIgnoredWithoutMultiTouch) {
    InputFeed::FingerDown(7, {10, 10});
    RunFrames(1);
    InputFeed::FingerDown(3, {90, 90});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Began));
    EXPECT_FALSE(Input::PrimaryWentDown());
    InputFeed::FingerUp(3, {90, 90});
    // One frame reports the end of finger 3, and the next no longer lists it.
    RunFrames(2);

    Input::SetMultiTouch(false);
    InputFeed::FingerDown(3, {90, 90});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
    InputFeed::FingerUp(7, {10, 10});
    InputFeed::FingerMove(3, {80, 80});
    // Finger 3 went down while finger 7 was held, so it stays ignored, even when it moves after 7
    // has lifted. Finger 4 comes after that lift and is accepted, but begins only in the frame
    // after the one that reports the end.
    InputFeed::FingerDown(4, {40, 40});
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    EXPECT_EQ(Input::PrimaryPosition(), Vec2(40, 40));
}

TEST_F(InputTest, APauseOrALostReleaseCancelsTheTouch) {
    InputFeed::FingerDown(0, {10, 10});
    RunFrames(1);
    // A second press without a release means the release was lost. The old touch is cancelled
    // first, and the new one begins a frame later.
    InputFeed::FingerDown(0, {20, 20});
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_THAT(NextPhases(), ElementsAre(Began));

    InputFeed::KeyDown("Space");
    RunFrames(1);
    App::SetPaused(true);
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_FALSE(Input::KeyIsHeld("Space"));
    // The pause has already ended this touch, so the late release must not bring it back.
    InputFeed::FingerUp(0, {20, 20});
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
    InputFeed::KeyDown("Escape");
    InputFeed::KeyUp("Escape");
    InputFeed::KeyDown("A");
    InputFeed::Text("a");
    InputFeed::Text("é");
    RunFrames(1);
    // A key pressed and released within one frame reports both edges but is not held. Key names
    // match whatever their case.
    EXPECT_TRUE(Input::KeyWentDown("escape") && Input::KeyWentUp("Escape") && !Input::KeyIsHeld("Escape"));
    EXPECT_EQ(Input::TypedText(), "aé");

    // A repeated press of a key that is still held is no new press.
    InputFeed::KeyDown("A");
    RunFrames(1);
    EXPECT_TRUE(Input::KeyIsHeld("A") && !Input::KeyWentDown("A"));
    EXPECT_EQ(Input::TypedText(), "");
}

}  // namespace
}  // namespace tests
