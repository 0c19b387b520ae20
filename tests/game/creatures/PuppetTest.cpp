/*
 * Plays small rigs through the animation bases and checks what a clip's time, callbacks, loops and
 * track settings do from frame to frame. The fixture writes one rig with three clips, and the
 * tests turn it into a live puppet, start clips and run game time forward. Callbacks leave notes
 * in a shared list, so both their number and their order can be compared. The last tests need no
 * running clip for most of their checks: they draw from weighted lists and watch the random
 * sequence instead.
 */
#include "engine/content/Yaml.h"
#include "engine/rig/Rig.h"
#include "game/creatures/animation/base/RigAnimationBase.h"
#include "game/creatures/animation/base/WeightedAnimList.h"
#include "game/creatures/animation/base/WeightedAnimations.h"
#include "game/creatures/animation/fairy/FairyGirlClips.h"
#include "game/creatures/animation/props/CurveAnimation.h"
#include "game/creatures/animation/props/IdleAnimations.h"
#include "game/creatures/animation/props/LockedBoxAnimations.h"
#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// But for the capital letter, the enumerators match the clip names in the fixture's rig. That
// match is how a door finds its clips when its fields name no others.
BOOST_DEFINE_ENUM_CLASS(DoorClip, Idle, Unlock, Unchained)

struct Door final : RigAnimationBase<DoorClip> {
    using RigAnimationBase::TryHandleLoopAnimation;
};
struct ManyTrackDoor final : RigAnimationBaseWithMultipleCallbacks<DoorClip> {};
struct TurningDoor final : UnicornAnimationBase<DoorClip> {
    using UnicornAnimationBase::PlayAnimationCallback;
};

// A call without a matching overload makes this false instead of stopping the build, so the
// assertions can also state which calls must not compile.
template <class... Arguments>
constexpr bool CAN_PLAY = requires(Door door, Arguments... arguments) { door.PlayAnimation(arguments...); };
// The number is a track and may stand after the playback mode or before the callback; a null
// pointer passes as a callback.
static_assert(CAN_PLAY<DoorClip, Playback, int> && CAN_PLAY<DoorClip, int, std::nullptr_t>);
// A bool converts silently to int, so a plain int parameter would accept true as track 1. These
// calls must find no overload at all.
static_assert(!CAN_PLAY<DoorClip, int, Playback> && !CAN_PLAY<DoorClip, bool, int> && !CAN_PLAY<DoorClip, int, bool>);
static_assert(!CAN_PLAY<DoorClip, Playback, bool> && !CAN_PLAY<DoorClip, bool, std::nullptr_t>);

// Nor may the gift box or the creature on a canvas take a flag for a track, or a track for a flag.
template <class T, class... Arguments>
constexpr bool PLAYS = requires(T puppet, Arguments... arguments) { puppet.PlayAnimation(arguments...); };
// The box also takes an end time in seconds as its last argument.
static_assert(PLAYS<LockedBoxAnimations, BoxAnimation, int, Playback, float>);
static_assert(!PLAYS<LockedBoxAnimations, BoxAnimation, bool, int> &&
              !PLAYS<LockedBoxAnimations, BoxAnimation, int, bool>);
static_assert(PLAYS<UnicornRigUI, VivletAnimation, Playback, int> &&
              PLAYS<UnicornRigUI, VivletAnimation, int, std::nullptr_t>);
static_assert(!PLAYS<UnicornRigUI, VivletAnimation, bool, int> && !PLAYS<UnicornRigUI, VivletAnimation, int, bool>);

class PuppetTest : public GameTest {
protected:
    PuppetTest() {
        // The components must be registered before any test names them in YAML by their type name.
        ContentTypes::AddComponents<Door, ManyTrackDoor, TurningDoor>();
        // The tests' waiting times rest on these lengths: idle lasts 2 s, unlock 1 s and unchained
        // 0.5 s. Change one and the expected callback times move with it.
        WriteContent("door.rig.yaml", R"(
            slots: {star: root}
            skins: {default: {star: {picture: "effects/effects#star", at: bone}}}
            clips: {idle: {length: 2, root.x: {wave: 5}}, unlock: {length: 1, root.y: 5}, unchained: {length: 0.5, root.y: 9}})");
        Make("{position: [0, 0, -10], components: [Camera]}");
    }

    // Builds an object with the rig and one component of type T, whose YAML fields are passed in
    // as a mapping. The doubled braces come out of the formatter as single ones. Two frames run
    // before the puppet is handed over, so a test starts after them and not at the moment of
    // creation.
    template <class T>
    static T& MakePuppet(std::string_view fields = "{}") {
        const auto yaml = fmt::format("components: [{{Rig: {{rig: door}}}}, {{{}: {}}}]", TypeName(typeid(T)), fields);
        T& puppet = Make(yaml).template RequireComponent<T>();
        RunFrames(2);
        return puppet;
    }

    static TrackEntry Playing(const Puppet& puppet, int track = 0) {
        return puppet.SkeletonComponent()->GetTracks().Current(track);
    }

    // The callback holds a pointer to the fixture, so it must not run after the test has ended.
    AnimationCallback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(PuppetTest, StepsAtItsRateAndLetsNoTimePassOffScreen) {
    Door& door = MakePuppet<Door>();
    // The entry follows the playing clip: its time moves on as frames run, so it is read again
    // below without being fetched anew.
    const TrackEntry entry = door.PlayAnimation(DoorClip::Idle, Playback::Loop);
    // Thirty frames make half a second, since a frame is a sixtieth of a second.
    RunFrames(30);
    EXPECT_NEAR(entry.Time(), 0.5, 1e-3);

    // At half the display's rate the first frame only saves up its time. The second steps by both
    // at once, from 0.5 to about 0.533, so no time is lost.
    door.SetTargetFPS(30);
    RunFrames();
    EXPECT_NEAR(entry.Time(), 0.5, 1e-3);
    RunFrames();
    EXPECT_NEAR(entry.Time(), 0.5 + 2 * FRAME, 1e-3);

    // Out of the camera's view for three seconds, the clip stands still. Had that time counted, it
    // would be near 3.5 s of play; only the few frames around the absence may add up, which keeps
    // it under 0.65.
    door.Owner().SetX(100);
    RunSeconds(3);
    door.Owner().SetX(0);
    RunFrames(3);
    EXPECT_LT(entry.Time(), 0.65);

    // With this switched on the clip also runs out of view, so the second spent there counts in
    // full.
    door.SetUpdateMethod(true);
    door.Owner().SetX(100);
    RunSeconds(1);
    EXPECT_GT(entry.Time(), 1.5);

    // A negative rate stops the clip altogether, hence the exact comparison.
    door.SetTargetFPS(-5);
    const float stoppedAt = entry.Time();
    RunSeconds(1);
    EXPECT_EQ(entry.Time(), stoppedAt);
}

TEST_F(PuppetTest, ADisplayThatRunsALittleFastDoesNotHalveTheRate) {
    const TrackEntry entry = MakePuppet<Door>().PlayAnimation(DoorClip::Idle, Playback::Loop);
    // This frame is slightly shorter than a sixtieth of a second. If the puppet waited for a full
    // step it would skip this frame and move only on every other one.
    App::RunFrame(0.0163);
    EXPECT_GT(entry.Time(), 0);
}

TEST_F(PuppetTest, ACallbackKeepsGameTimeAndMayPlayTheNextClip) {
    Door& door = MakePuppet<Door>();
    door.SetTimeScale(0.5f);
    door.Owner().SetX(100);
    // At half speed and out of view the callbacks still come after 1 s and then 0.5 s of game
    // time, 1.5 s in all, between the two checks at 1.45 and 1.6. The first callback starts the
    // next clip from within itself, and the callback it sets there must survive.
    door.PlayAnimation(DoorClip::Unlock, 0, [&] { door.PlayAnimation(DoorClip::Unchained, 0, Note("second")); });
    RunSeconds(1.45);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.15);
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(PuppetTest, EachBaseHasItsOwnRuleForDroppingACallback) {
    Door& door = MakePuppet<Door>();
    auto& many = MakePuppet<ManyTrackDoor>();
    auto& turning = MakePuppet<TurningDoor>();

    door.PlayAnimation(DoorClip::Unlock, 0, Note("dropped by any play"));
    // Although this plays on another track and brings no callback, it drops the one that is
    // waiting.
    door.PlayAnimation(DoorClip::Idle, Playback::Loop, 1);

    // Here a new callback replaces only the one on its own track. The last play, on track 1, has
    // no callback and leaves the waiting one alone.
    many.PlayAnimation(DoorClip::Unlock, 0, Note("dropped on its track"));
    many.PlayAnimation(DoorClip::Unchained, 1, Note("track 1"));
    many.PlayAnimation(DoorClip::Unlock, 0, Note("track 0"));
    many.PlayAnimation(DoorClip::Idle, Playback::Loop, 1);

    // One callback waits at a time, whatever the track, and only another callback replaces it. A
    // plain play on top does not.
    turning.PlayAnimationCallback("unlock", Note("dropped by a callback"), 1);
    turning.PlayAnimationCallback("idle", Note("outlives a play"), 0);
    turning.PlayAnimation(DoorClip::Unlock, Playback::Loop);

    // The notes arrive by clip length, after 0.5, 1 and 2 s, so the wait must go just past the 2 s
    // of idle.
    RunSeconds(2.1);
    EXPECT_THAT(calls, ElementsAre("track 1", "track 0", "outlives a play"));
}

TEST_F(PuppetTest, LoopMemoryRefusesOnlyTheLoopThatIsRunning) {
    Door& door = MakePuppet<Door>();
    EXPECT_TRUE(door.TryHandleLoopAnimation(Playback::Loop, DoorClip::Idle, 0));
    EXPECT_FALSE(door.TryHandleLoopAnimation(Playback::Loop, DoorClip::Idle, 0));
    // Asked a third time, because a refusal must not clear the memory and let the next call
    // through.
    EXPECT_FALSE(door.TryHandleLoopAnimation(Playback::Loop, DoorClip::Idle, 0));
    EXPECT_TRUE(door.TryHandleLoopAnimation(Playback::Loop, DoorClip::Idle, 1));
    // A single play is let through, and afterwards the loop on track 0 may start again.
    EXPECT_TRUE(door.TryHandleLoopAnimation(Playback::Once, DoorClip::Idle, 0));
    EXPECT_TRUE(door.TryHandleLoopAnimation(Playback::Loop, DoorClip::Idle, 0));
}

TEST_F(PuppetTest, AMissingClipFailsTheCheckAndPlaysNothing) {
    Door& door = MakePuppet<Door>("{clips: {Idle: sway}}");
    // The check throws, while the play that follows only logs. That is why exactly one error is
    // expected.
    EXPECT_THROW(door.Validate(), ContentError);
    door.PlayAnimation(DoorClip::Idle, 0, Note("never"));
    RunSeconds(0.1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip 'sway'")));
    EXPECT_TRUE(calls.empty());

    EXPECT_NO_THROW(MakePuppet<Door>("{clips: {Idle: }}").Validate());
    // Without a rig the play returns an empty entry instead of failing.
    EXPECT_FALSE(Make("components: [Door]").RequireComponent<Door>().PlayAnimation(DoorClip::Idle, Playback::Loop));
}

TEST_F(PuppetTest, ATrackGivesItsTimeScaleToWhatIsSetButNotToWhatIsQueued) {
    auto& door = MakePuppet<TurningDoor>();
    door.TrackMovement().SetTimeScale(0.5f);
    const TrackEntry entry = door.PlayAnimation(DoorClip::Unlock, Playback::Once, Direction::Right);
    // The entry set at once runs at the track's 0.5, but the queued one keeps its own scale of 1.
    EXPECT_EQ(door.AddToPlaySequence(door.GetAnimation(DoorClip::Idle), Playback::Loop).TimeScale(), 1);
    door.TrackMovement().Pause();
    RunSeconds(1);
    // Going on restores the 0.5 from before the pause: one second paused and one at half speed
    // give 0.5 s of clip.
    door.TrackMovement().Continue();
    RunSeconds(1);
    EXPECT_NEAR(entry.Time(), 0.5, 1e-3);

    // Facing right mirrors the skeleton, and a neutral direction keeps the last facing instead of
    // turning it back.
    door.PlayAnimation(DoorClip::Idle, Playback::Loop, Direction::Neutral);
    EXPECT_EQ(door.SkeletonComponent()->GetSkeleton().Scale().x, -1);
}

TEST_F(PuppetTest, IdlesMoveOnEachTimeThePuppetLeavesTheScreen) {
    auto& puppet = MakePuppet<IdleAnimations>("{idles: [idle, unlock, unchained]}");
    // The fourth name is the first again, so the list wraps round at its end.
    for (const char* expected : {"idle", "unlock", "unchained", "idle"}) {
        EXPECT_EQ(Playing(puppet).ClipName(), expected);
        for (const float x : {100.f, 0.f}) {
            puppet.Owner().SetX(x);
            RunFrames(2);
        }
    }
}

TEST_F(PuppetTest, ABoxCutsItsClipAndKnowsOnlyItsOwnLocks) {
    auto& box = MakePuppet<LockedBoxAnimations>();
    // The clip ends at the given 0.8 s and not at its own 2 s.
    EXPECT_EQ(box.PlayAnimation(BoxAnimation::Idle, BoxTrack::FirstLock, Playback::Once, 0.8f).EndTime(), 0.8f);
    EXPECT_EQ(Playing(box, 1).ClipName(), "idle");
    // The rig has no clip for this one, so the entry is empty and the error gives the enumerator's
    // name.
    EXPECT_FALSE(box.PlayAnimation(BoxAnimation::Lock2Idle, BoxTrack::SecondLock, Playback::Once));
    EXPECT_THAT(TakeErrors(), ElementsAre("Animation Lock2Idle not found."));
}

TEST_F(PuppetTest, ACurveMoveArcsToItsTargetAndCallsBackOnce) {
    // The curve is the height above the straight path: halfway along it adds 2, and at both ends
    // nothing.
    Object& gift = Make("components: {CurveAnimation: {curve: [[0, 0], [0.5, 2], [1, 0]]}}");
    gift.RequireComponent<CurveAnimation>().PlayAnimation(gift, Make("position: [4, 0]"), Note("there"));
    RunSeconds(0.5);
    EXPECT_NEAR(gift.Position().y, 2, 0.1);
    RunSeconds(1);
    EXPECT_NEAR(gift.Position().x, 4, 0.1);
    EXPECT_THAT(calls, ElementsAre("there"));
}

TEST_F(PuppetTest, TheFirstOfAWeightedSetHasOneChanceMore) {
    // Weights 0, 0 and 3 become chances of 1, 0 and 3 out of 4, so "a" is due about 1000 times in
    // 4000. The margin of 150 is over five standard deviations, wide enough for any ordinary seed.
    const WeightedAnimations set{AnimationTrack::Face, {{"a", 0}, {"b", 0}, {"c", 3}}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[set.GetRandom().refAniName];
    EXPECT_NEAR(drawn["a"], 1000, 150);
    EXPECT_EQ(drawn["b"], 0);

    const WeightedAnimations chained = set.Chain({AnimationTrack::Body, {{"z", 1}}});
    // Places outside the set are clamped to its ends. The chained entries stand before the set's
    // own, so -2 gives "z" and 7 gives "c", while the track stays that of the set chained from.
    EXPECT_EQ(chained.GetSpecific(-2).refAniName, "z");
    EXPECT_EQ(chained.GetSpecific(7).refAniName, "c");
    EXPECT_EQ(chained.GetRandom().index, AnimationTrack::Face);
}

TEST_F(PuppetTest, ALoneEntryIsDrawnForByTheListsThatAlwaysDraw) {
    // What the shared randomness gives next, after `pick` from a fresh seed.
    const auto nextAfter = [](const std::function<void()>& pick) {
        // Starting from the same seed each time, the next number depends on how many draws the
        // pick made, which reveals a draw that leaves no other trace.
        Random::Seed(7);
        pick();
        return Random::Range(0, 1 << 30);
    };
    const int afterNoDraw = nextAfter([] {});
    const int afterOneDraw = nextAfter([] { Random::Range(0, 2); });
    // If the two references were equal, the comparisons below would prove nothing.
    ASSERT_NE(afterNoDraw, afterOneDraw);

    const WeightedAnimations set{AnimationTrack::Body, {{"only", 5}}};
    WeightedAnimList list;
    list.Add({"only", 0}, 5);
    auto bundle = ReadAs<FairyGirlAnimationsBundle>(ParseYaml("{animations: [Idle_Standing]}", "bundle"));
    std::vector<std::string> picked;
    const int afterSet = nextAfter([&] { picked.push_back(set.GetRandom().refAniName); });
    const int afterList = nextAfter([&] { picked.push_back(list.RandomAnim().refAniName); });
    const int afterBundle = nextAfter([&] { picked.emplace_back(EnumName(bundle.GetWeightedAnimation().value())); });
    EXPECT_THAT(picked, ElementsAre("only", "only", "Idle_Standing"));
    // The set returns its lone entry without drawing; the list and the bundle draw even so.
    // Changing either would shift every later number taken from the shared sequence.
    EXPECT_EQ(afterSet, afterNoDraw);
    EXPECT_EQ(afterList, afterOneDraw);
    EXPECT_EQ(afterBundle, afterOneDraw);
}

TEST_F(PuppetTest, AListWithNothingToGiveGivesNoClip) {
    WeightedAnimList list;
    EXPECT_FALSE(list.RandomAnim());
    // The false keeps this entry out of draws that pass true, so such a draw still finds nothing.
    list.Add({"wild", 0}, 1, false);
    EXPECT_FALSE(list.RandomAnim(true));
    // Unlike the weighted set, this list does not clamp: a place outside it gives an empty result.
    EXPECT_FALSE(list.SpecificAnim(1));
    EXPECT_FALSE(list.SpecificAnim(-2));
    list.Add({"calm", 0}, 0);
    // A weight of 0 is still drawn here, as the only entry that is allowed.
    EXPECT_EQ(list.RandomAnim(true).refAniName, "calm");
    EXPECT_FALSE(MakePuppet<TurningDoor>().PlayAnimation(list.SpecificAnim(5), Playback::Loop));
}

}  // namespace
}  // namespace tests
