/*
 * Steps one rig by exact times and checks bone values, slot looks and the events heard. The rig
 * does not step itself, so time moves when a test calls Step, and the expected values can be
 * worked out by hand. Clips replace each other at once unless a test sets a mix duration, because
 * the rig's mix is 0. Completions and events go into one list, which therefore also shows their
 * order.
 */
#include "tests/engine/rig/RigTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTracks : public RigTest {
protected:
    // Members are built in the order they are declared: tracks and eyes need the rig, and the
    // subscriptions need tracks. The list comes before the subscriptions that write to it, so it
    // also outlives them.
    Rig& rig = MakeRig(R"(mix: 0
clips:
  ramp: {arm.x: {0: 0, 1: 10 Linear}, events: {0: go, 0.5: half}}
  lean: {length: 1, arm.x: -20, body.rotate: 30}
  spin: {body.rotate: {0: 0, 1: 360}}
  blush: {eyes.color: "#ff0000", eyes.show: closed}
  crouch: {length: 1, body.rotate: 30, body.squash: 0.8}
  dip: {body.rotate: {0: 0, 0.5: 10 Linear, 1: 0 Linear}, body.squash: {0: 1, 0.5: 0.5 Linear, 1: 1 Linear}, eyes.show: closed})");
    Tracks& tracks = rig.GetTracks();
    const int eyes = rig.Data().FindSlot("eyes");
    std::vector<std::string> heard;
    Subscription onEnd = tracks.completed.Subscribe(
        [this](const TrackEntry& entry) { heard.push_back(fmt::format("{} on {}", entry.ClipName(), entry.Track())); });
    Subscription onEvent =
        tracks.eventPassed.Subscribe([this](const TrackEntry&, const std::string& name) { heard.push_back(name); });

    float ArmX() { return Posed(rig, "arm", BoneX); }
    float Lean() { return Posed(rig, "body", BoneRotate); }
};

TEST_F(RigTracks, AHigherTrackOverridesOnlyWhatItKeysAndGivesItBack) {
    tracks.Play(0, "lean", true);
    tracks.Play(9, "ramp", false);
    rig.Step(0.5f);
    // The ramp gains 10 a second, so it stands at 5 and hides the -20 below. It has no key for the
    // body, whose 30 comes through from track 0.
    EXPECT_EQ(ArmX(), 5);
    EXPECT_EQ(Lean(), 30);

    tracks.PlayEmpty(9, 1);
    rig.Step(0.5f);
    // The ramp plays on while it fades: it has reached 10, and halfway back to -20 is -5.
    EXPECT_EQ(ArmX(), -5);
    rig.Step(0.5f);
    EXPECT_EQ(ArmX(), -20);
}

TEST_F(RigTracks, AnAdditiveTrackMovesTheBonesOnFromWhereTheTracksBelowLeftThem) {
    tracks.Play(0, "crouch", true);
    tracks.SetAdditive(1, true);
    tracks.Play(1, "dip", false);
    rig.Step(0.5f);
    // Rotation adds, 30 + 10, while squash multiplies, 0.8 times 0.5.
    EXPECT_EQ(Lean(), 40);
    EXPECT_FLOAT_EQ(Posed(rig, "body", BoneSquash), 0.4f);
    EXPECT_EQ(ArmX(), 0) << "what it does not key stays as below";
    EXPECT_EQ(rig.GetSkeleton().ShownName(eyes), "eyes") << "attachments are left to the tracks below";

    rig.Step(1);
    EXPECT_EQ(Lean(), 30) << "a finished clip that ends where it began leaves no mark";
    EXPECT_FLOAT_EQ(Posed(rig, "body", BoneSquash), 0.8f);
}

TEST_F(RigTracks, MixingFadesOutWhatTheNewClipDoesNotKey) {
    tracks.Play(0, "lean", true);
    rig.Step(0.1f);
    tracks.Play(0, "ramp", false).SetMixDuration(1);
    rig.Step(0.5f);
    // Halfway through the mix the arm is midway between -20 and the ramp's 5. The ramp does not
    // key the body, so its 30 fades towards the setup value 0 and stands at 15.
    EXPECT_EQ(ArmX(), -7.5f);
    EXPECT_EQ(Lean(), 15);
    rig.Step(0.6f);
    EXPECT_EQ(Lean(), 0);
}

TEST_F(RigTracks, AFullTurnIsNotUnwoundByAMix) {
    tracks.Play(0, "spin", false);
    rig.Step(1);
    tracks.Play(0, "lean", false).SetMixDuration(1);
    rig.Step(0.5f);
    // Mixing plainly from 360 to 30 would give 195 here. The full turn counts as 0, so halfway to
    // 30 is 15.
    EXPECT_EQ(Lean(), 15);
}

TEST_F(RigTracks, AFinishedClipHoldsThroughAResetClearingLeavesThePoseAndEmptyRestoresIt) {
    rig.GetSkeleton().SetSlotColor(eyes, {0, 0, 1, 1});
    rig.GetSkeleton().ResetSlotsToSetupPose();
    EXPECT_EQ(rig.GetSkeleton().SlotColor(eyes), Color::White()) << "a colour set by hand is part of no clip";

    tracks.Play(4, "blush", false);
    rig.Step(5);
    // The reset wipes the clip's colour, and the next step puts it back because the finished clip
    // still holds its track.
    rig.GetSkeleton().ResetSlotsToSetupPose();
    rig.Step(0);
    EXPECT_EQ(rig.GetSkeleton().SlotColor(eyes), (Color{1, 0, 0, 1}));
    EXPECT_THAT(heard, ElementsAre("blush on 4"));

    // An empty clip with no mix gives back the setup look at once. Clear, below, just lets go of
    // the track, and the eyes stay closed.
    tracks.PlayEmpty(4, 0);
    rig.Step(0);
    EXPECT_EQ(rig.GetSkeleton().SlotColor(eyes), Color::White());
    EXPECT_EQ(rig.GetSkeleton().ShownName(eyes), "eyes");

    tracks.Play(4, "blush", false);
    rig.Step(0);
    tracks.Clear(4);
    rig.Step(1);
    EXPECT_EQ(rig.GetSkeleton().ShownName(eyes), "closed");
}

TEST_F(RigTracks, EventsAndCompletionComeOnEveryLoopHoweverLongTheStep) {
    tracks.Play(2, "ramp", true);
    rig.Step(0.25f);
    rig.Step(2);
    // The first step reaches 0.25 and passes "go". The second ends at 2.25, so it passes 0.5, 1,
    // 1.5 and 2, and a loop's completion comes before the "go" of the next.
    EXPECT_THAT(heard, ElementsAre("go", "half", "ramp on 2", "go", "half", "ramp on 2", "go"));
}

TEST_F(RigTracks, ACutClipCompletesAndHoldsAtTheCut) {
    const TrackEntry entry = tracks.Play(0, "ramp", false);
    entry.SetEndTime(0.4f);
    // The delay of 2 keeps the next clip waiting, so after 1 second the cut clip is still there to
    // hold its value. The event at 0.5 lies past the cut and is not heard.
    tracks.Queue(0, "lean", false, 2);
    rig.Step(1);
    EXPECT_FLOAT_EQ(ArmX(), 4);
    EXPECT_TRUE(entry.IsComplete());
    EXPECT_THAT(heard, ElementsAre("go", "ramp on 0"));
}

TEST_F(RigTracks, AQueuedClipStartsAtTheEndOfTheLoopOrAfterItsDelay) {
    tracks.Play(0, "lean", true);
    rig.Step(1.5f);
    tracks.Queue(0, "ramp", true);
    tracks.Queue(0, "spin", false, 2.5f);
    // The lean loops every second and stands at 1.5, so the ramp begins at 2. At 1.75 the lean
    // still plays, and at 2.25 the ramp is 0.25 in, which gives 2.5.
    rig.Step(0.25f);
    EXPECT_EQ(tracks.Current(0).ClipName(), "lean");
    rig.Step(0.5f);
    EXPECT_EQ(ArmX(), 2.5f);
    // The spin's delay counts from the start of the ramp: it is due at 2 + 2.5 = 4.5. This step
    // ends at 4.25 and the next one reaches it.
    rig.Step(2);
    EXPECT_EQ(tracks.Current(0).ClipName(), "ramp");
    rig.Step(0.25f);
    EXPECT_EQ(tracks.Current(0).ClipName(), "spin");

    // Play drops what was queued on its track, and the handle to the dropped entry can still be
    // asked.
    const TrackEntry dropped = tracks.Queue(0, "lean", false);
    tracks.Play(0, "ramp", false);
    rig.Step(5);
    EXPECT_EQ(tracks.Current(0).ClipName(), "ramp");
    EXPECT_TRUE(dropped.IsRetired());
}

TEST_F(RigTracks, TimeScalesMultiplyAndTimeCanBeSet) {
    const TrackEntry entry = tracks.Play(0, "ramp", false);
    rig.timeScale = 0.5f;
    tracks.SetTimeScale(0, 0.5f);
    entry.SetTimeScale(3);
    rig.Step(0.4f);
    // The scales give 0.5 times 0.5 times 3 = 0.75, so 0.4 seconds move the ramp by 0.3.
    EXPECT_FLOAT_EQ(ArmX(), 3);

    // Setting the time jumps over the event at 0.5, which is not heard, but reaching the end still
    // completes the clip.
    entry.SetTime(entry.Duration());
    rig.Step(0);
    EXPECT_EQ(ArmX(), 10);
    EXPECT_THAT(heard, ElementsAre("go", "ramp on 0"));
}

TEST_F(RigTracks, ListenersMayPlayStepAndSwapAndEntriesOutliveTheRig) {
    const TrackEntry entry = tracks.Play(0, "ramp", false);
    const Asset<RigData> other = Asset<RigData>::Load(WriteRig("clips: {wave: {length: 1, arm.x: 77}}"));
    // Runs inside the outer Step. The wave starts at 0 and is stepped by 0, so it does not
    // complete here and call this listener again.
    const Subscription swap = tracks.completed.Subscribe([&](const TrackEntry&) {
        rig.SetData(other);
        tracks.Play(0, "wave", true);
        rig.Step(0);
    });
    rig.Step(1);
    EXPECT_EQ(ArmX(), 77);

    // From here on rig and tracks refer to a destroyed object, so the test reads just the entry,
    // which keeps its clip's name and state.
    rig.Owner().DestroyNow();
    RunFrames();
    Assets::UnloadUnused();
    EXPECT_EQ(entry.ClipName(), "ramp");
    EXPECT_TRUE(entry.IsComplete());
}

TEST_F(RigTracks, AMissingClipOrTrackIsReportedAndChangesNothing) {
    const TrackEntry playing = tracks.Play(0, "lean", true);
    EXPECT_FALSE(tracks.Play(0, "fly", true));
    EXPECT_FALSE(tracks.Play(10, "lean", true));
    EXPECT_FALSE(tracks.Queue(0, "", false)) << "an empty name is no clip";
    // The refused calls must leave the playing entry alone, where a valid Play on track 0 would
    // have replaced it.
    EXPECT_EQ(tracks.Current(0), playing);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip 'fly'"), HasSubstr("not 10"), HasSubstr("no clip ''")));
    EXPECT_EQ(rig.ClipLength("ramp"), 1);
    EXPECT_EQ(rig.ClipLength("fly"), 0);
    EXPECT_EQ(rig.ClipLength(""), 0);
}

TEST_F(RigTracks, ARigStepsItselfOnlyWhenAskedTo) {
    tracks.Play(0, "ramp", false);
    RunFrames(6);
    EXPECT_EQ(ArmX(), 0);
    rig.selfStepping = true;
    RunFrames(6);
    // Six frames make 0.1 seconds, a tenth of the ramp's 10. The six frames before the switch do
    // not count.
    EXPECT_NEAR(ArmX(), 1, 1e-4);
}

}  // namespace
}  // namespace tests
