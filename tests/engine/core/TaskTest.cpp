/*
 * Checks how coroutine tasks, tweens and the clocks behave frame by frame. The fixture holds one
 * object with a component that owns tasks; its coroutines call Mark, which appends the current
 * frame number to a shared list, so tests compare exact frames instead of rough durations. A test
 * starts tasks or tweens, advances the simulated app with RunFrames, RunSeconds or App::RunFrame,
 * and then reads the list, the object or the clocks. The expected numbers rest on 60 frames to a
 * simulated second.
 */
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

struct Tinted : Component, ITinted {
    Color GetColor() const override { return color; }
    void SetColor(Color to) override { color = to; }
    Color color;
};

class TaskTest : public AppTest {
protected:
    Task Waits() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await Nested();
        co_await EndOfFrame();
        Mark();
        co_await Tween::MoveX(object, 1, 0.1f);
        Mark();
    }

    Task Nested() {
        co_await Seconds(0.5f);
        Mark();
    }

    // The step is taken by value so that it lives in the coroutine's own frame; a reference to the
    // caller's temporary lambda would dangle after the first suspension. The wait stands before
    // the step, so starting the task runs no step yet, and a wait of zero still yields until the
    // next frame, which gives one step a frame.
    Task Forever(std::function<void()> step) {
        while (true) {
            co_await RealSeconds(0);
            step();
        }
    }

    Task CountsFrames() {
        Mark();
        co_await Frames(2);
        Mark();
        co_await Frames(3);
        Mark();
    }

    // The by-value parameter keeps the inner task alive as long as this coroutine. The mark is
    // reached only if the inner task ends normally, so an empty list shows that it threw or was
    // stopped.
    Task Outer(Task inner) {
        co_await inner;
        Mark();
    }

    void Mark() { frames.push_back(Time::FrameCount()); }

    // Must stay declared before owner, whose initialiser uses it: members are built in order of
    // declaration.
    Object& object = Object::Create("Owner");
    Probe& owner = object.AddComponent<Probe>();
    std::vector<int64_t> frames;
};

TEST_F(TaskTest, WaitsTakeExactlyTheirFrames) {
    const TaskHandle task = owner.Start(Waits());
    RunSeconds(1);
    // Start runs the task up to its first wait, hence 0. NextFrame gives 1, half a second adds 30
    // frames (31), EndOfFrame resumes within that same frame (31 again), and the tween of 0.1
    // seconds adds 6 (37).
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 31, 37));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, FramesAreCountedExactlyAndStoppingAllEndsOnlyTheOwnersTasks) {
    owner.Start(CountsFrames());
    RunFrames(6);
    EXPECT_THAT(frames, ElementsAre(0, 2, 5));

    int owned = 0;
    int free = 0;
    owner.Start(Forever([&] { ++owned; }));
    owner.Start(Forever([&] { ++owned; }));
    const TaskHandle detached = Tasks::Start(Forever([&] { ++free; }));
    // This comes before any frame has run, so the owned tasks are still in their first wait and
    // never step. The detached task has no owner and goes on.
    owner.StopAllTasks();
    RunFrames(2);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(free, 2);
    // The task holds a reference to the local counter, so it is stopped before that counter goes
    // out of scope.
    detached.Stop();
}

TEST_F(TaskTest, AnOwnedTaskOutlivesDisablingButNotSwitchingOff) {
    int owned = 0;
    int free = 0;
    owner.Start(Forever([&] { ++owned; }));
    const TaskHandle detached = Tasks::Start(Forever([&] { ++free; }));
    owner.SetEnabled(false);
    // Both tasks step in this frame, since disabling the component stops nothing. Switching the
    // object off then ends the owned one at 1, while the detached one steps again, skips its
    // paused frame and steps once more: 3.
    RunFrames();
    object.SetActive(false);
    RunFrames();
    detached.SetPaused(true);
    RunFrames();
    detached.SetPaused(false);
    RunFrames();
    detached.Stop();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 3);
}

TEST_F(TaskTest, ATaskMayFailOrDestroyItsOwner) {
    Tasks::Start(Outer(Forever([] { throw std::runtime_error("oops"); })));
    // The step destroys the object whose component owns the running task, so the task is ended
    // from inside its own call and Outer never gets to its mark.
    const TaskHandle destroying = owner.Start(Outer(Forever([this] { object.DestroyNow(); })));
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    EXPECT_FALSE(destroying.IsRunning());
    EXPECT_TRUE(frames.empty());
}

TEST_F(TaskTest, TweensCompleteOnceUnlessCancelled) {
    object.SetActive(false);
    std::string completed;
    Tween::Scale(object, 2, 0).OnComplete([&] { completed += "zero "; });
    Tween::MoveX(object, 4, 0.5f).Delay(0.5f).PingPong(1).OnComplete([&] { completed += "pingpong "; });
    Object& other = Object::Create("Other");
    Tween::MoveY(other, 1, 1).OnComplete([&] { completed += "cancelled "; });
    // Set after the tween was made but before its delay is over. The tween reads its start value
    // only when it begins to move, so it runs from 2 to 4: at 0.75 seconds it is half way, at 3.
    // Had it started from 0, it would be at 2.
    object.SetX(2);

    RunSeconds(0.75);
    EXPECT_NEAR(object.Position().x, 3, 1e-4f);
    Tween::CancelAll(other);
    EXPECT_FALSE(Tween::IsTweening(other));
    RunSeconds(1);
    // Half a second of delay, half a second there and half a second back end at 1.5 seconds, so by
    // 1.75 the object is exactly where it began.
    EXPECT_EQ(object.Position().x, 2);
    EXPECT_EQ(completed, "zero pingpong ");
}

TEST_F(TaskTest, ATweenStartsAfterItsDelayFollowsItsPathAndDiesByItsHandle) {
    std::string heard;
    const Tween path = Tween::MoveAlong(object, Vec3(0), Vec3(0, 3, 0), Vec3(3, 3, 0), Vec3(3, 0, 0), 0.5f)
                           .Delay(0.25f)
                           .Ease(Ease::OutBack)
                           .OnStart([&] { heard += "start "; })
                           .OnComplete([&] { heard += "end "; });
    const Tween cancelled = Tween::Alpha(object.AddComponent<Tinted>(), 0, 0.5f).OnComplete([&] { heard += "faded "; });
    RunSeconds(0.2);
    EXPECT_EQ(heard, "");
    // Cancels one tween by its handle; the path tween on the same object must not be touched by
    // it.
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsRunning());
    EXPECT_TRUE(path.IsRunning() && Tween::IsTweening(object));
    RunSeconds(0.25);
    EXPECT_EQ(heard, "start ");
    // At 0.45 seconds the path has run for 0.2 of its 0.5 seconds. At that share of 0.4 the ease
    // is already a little above 1, so the object is past the end of the path, below y = 0.
    EXPECT_LT(object.Position().y, 0) << "the ease overshoots, and so does the path";
    RunSeconds(0.5);
    EXPECT_EQ(heard, "start end ");
    EXPECT_LT(glm::distance(object.Position(), Vec3(3, 0, 0)), 1e-5f);
}

TEST_F(TaskTest, TimeScaleZeroHaltsOnlyGameTime) {
    Time::SetScale(0);
    int steps = 0;
    App::On(Phase::PhysicsStep, [&] { ++steps; });
    Tween::MoveX(object, 1, 0.1f);
    Tween::MoveY(object, 1, 0.1f).Unscaled();
    owner.Start(Nested());
    RunSeconds(1);
    // Only the unscaled tween has arrived. The wait in Nested counts game time too, so no frame
    // was marked.
    EXPECT_EQ(object.Position(), Vec3(0, 1, 0));
    EXPECT_TRUE(frames.empty() && steps == 0);

    Time::SetScale(1);
    App::RunFrame(10);
    // Of the 10 seconds only Time::MAX_DELTA, a third of a second, reaches the game: 0.333 / 0.02
    // leaves 16 whole physics steps. The unscaled delta keeps the full length.
    EXPECT_EQ(steps, 16) << "a long frame is capped";
    EXPECT_EQ(Time::UnscaledDelta(), 10);
}

TEST_F(TaskTest, TweensCarryValuesLoopFollowCurvesAndGoAllAtOnce) {
    float carried = 0;
    Tween::Value(object, 10.f, 20.f, 1, [&](float value) { carried = value; }).Ease(Curve({{0, 0}, {0.5f, 1}, {1, 1}}));
    Tween::MoveLocalX(object, 1, 0.5f).Loop(2);
    Tween::RotateZ(object, 10, 1).Unscaled();
    object.SetLocalAngles(Vec3(0, 0, 350));
    // Half a real second is now a quarter of a second of game time. After 1.5 real seconds the
    // game clock stands at 0.75: the curve is on its flat top, and the loop of half-second rounds
    // is 0.25 into its second.
    Time::SetScale(0.5f);
    RunSeconds(0.5);
    // From 350 to 10 the short way is 20 degrees upwards through 360, so half way is an angle of
    // 0. Going down through 180 would give that too, which the comparison at 10 alone could not
    // tell either; what matters here is that half a real second was enough.
    EXPECT_NEAR(DeltaAngle(object.LocalAngles().z, 0), 0, 1e-3f) << "the short way round, on real time";
    RunSeconds(1);
    EXPECT_EQ(carried, 20) << "the curve has reached its top by half time";
    EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-4f) << "the second round is half way";
    EXPECT_NEAR(object.LocalAngles().z, 10, 1e-3f);

    std::string completed;
    Object& other = Object::Create("Other");
    Tween::MoveY(other, 1, 1).OnComplete([&] { completed += "other "; });
    Tween::Scale(object, 2, 1).OnComplete([&] { completed += "own "; });
    Tween::CancelEverything();
    RunSeconds(2);
    EXPECT_FALSE(Tween::IsTweening(object) || Tween::IsTweening(other));
    EXPECT_EQ(completed, "");
    EXPECT_EQ(other.Position().y, 0);
}

TEST_F(TaskTest, ClocksScaleCapAndCountPausesAsTold) {
    struct Frame {
        double real;
        float scale;
        bool paused;
        float delta, capped, unscaled;
        double now, sinceStart;
    };
    constexpr float THIRD = Time::MAX_DELTA;
    // Rows run one after another on the same clocks, so the last two columns are running sums. The
    // third row is paused: its 2 seconds reach only the real clock. The fourth reports them late
    // in its unscaled delta, 2 + 0.1 = 2.1, which the capped delta cuts to a third, while game
    // time advances by just 0.1 * 0.5. This local array hides the fixture's list of the same name.
    const Frame frames[] = {
        {0.1, 1, false, 0.1f, 0.1f, 0.1f, 0.1, 0.1},
        {0.1, 0.5f, false, 0.05f, 0.1f, 0.1f, 0.15, 0.2},
        {2, 0.5f, true, 0, 0, 0, 0.15, 2.2},
        {0.1, 0.5f, false, 0.05f, THIRD, 2.1f, 0.2, 2.3},
        {10, 1, false, THIRD, THIRD, 10, 0.2 + THIRD, 12.3},
    };
    for (const Frame& frame : frames) {
        Time::SetScale(frame.scale);
        App::SetPaused(frame.paused);
        App::RunFrame(frame.real);
        EXPECT_NEAR(Time::Delta(), frame.delta, 1e-6f) << frame.real;
        EXPECT_NEAR(Time::CappedDelta(), frame.capped, 1e-6f) << frame.real;
        EXPECT_NEAR(Time::UnscaledDelta(), frame.unscaled, 1e-6f) << frame.real;
        EXPECT_NEAR(Time::Now(), frame.now, 1e-6) << frame.real;
        EXPECT_NEAR(Time::Real(), frame.sinceStart, 1e-6) << frame.real;
    }
    EXPECT_EQ(Time::FrameCount(), 4) << "the paused frame does not count";
}

}  // namespace
}  // namespace tests
