/*
 * Checks the countdowns over eggs and how they make room for each other, the skip view, and timers
 * that survive a restart, write text or block a repeat. Most tests move simulated time forward and
 * read labels, scales or positions; the spacing tests are plain geometry on rectangles and need no
 * game. Helpers make the timers. The countdown is made once per test and then given new times,
 * while the saving timer is made anew after each restart and has to find its time in the save.
 */
#include "engine/render/Sprite.h"
#include "game/ui/timers/CoolDownTimer.h"
#include "game/ui/timers/CountdownSpacing.h"
#include "game/ui/timers/SpeedUpTimer.h"
#include "game/ui/timers/TextTimer.h"
#include "game/ui/timers/Timer.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

class Timers : public WidgetTest {
protected:
    // Sets the end secondsLeft from now and the start secondsGone before now, so the whole length
    // is their sum: Countdown(900, 900) is a timer of 1800 seconds that is half over. Later calls
    // in a test change the times of the same timer.
    static Timer& Countdown(double secondsLeft, double secondsGone = 0) {
        if (!Object::FindComponent<Timer>())
            Make("{name: Nest, children: [{name: Egg, scale: 0, children: [{template: ui/countdown}]}]}");
        The<Timer>().SetTime(WallClock::Now().AddSeconds(secondsLeft), WallClock::Now().AddSeconds(-secondsGone));
        return The<Timer>();
    }

    // Each call makes another object, so within a test it is called again only after Restart. The
    // shared prefix Test is what lets the new timer find what the former one saved.
    static GenericTimer& SavingTimer() {
        Make("components: {GenericTimer: {loadSaveOnInit: true, countOffline: true, saveKeyPrefix: Test}}");
        The<GenericTimer>().Initialize({}, 600);
        return The<GenericTimer>();
    }
};

TEST_F(Timers, TheCountdownShowsWholeSecondsLeft) {
    // Seconds are cut off, not rounded (59.9 reads 00:59). Hours appear once needed and do not
    // wrap at 24: 108120 seconds are 30 hours and 2 minutes. A time already past reads zero. No
    // frame is run here, so SetTime has to refresh the text itself.
    for (const auto& [seconds, text] : std::map<double, std::string>{
             {59.9, "00:59"}, {245, "04:05"}, {3725, "01:02:05"}, {108120, "30:02:00"}, {-5, "00:00"}}) {
        Countdown(seconds);
        EXPECT_EQ(The<Text>().text, "<mspace=0.6em>" + text);
    }
}

TEST_F(Timers, FromAnHourOnTheCountdownKeepsItsLetteringLargeWithinTheSameRoom) {
    struct Look {
        float fontSize;
        Rect box;
    };
    const auto look = [](double secondsLeft) {
        Countdown(secondsLeft);
        // An empty rectangle to start from, so that the union holds just the sprites under Box.
        Rect box = Rect::Nothing();
        for (const Sprite* each : Named("Box").GetComponentsInChildren<Sprite>()) box = box.Union(each->WorldBounds());
        return Look{The<Text>().Layout().FontSize(), box};
    };
    // Hours are measured first and minutes last, so the timer is left showing minutes when the end
    // of the test checks that Hours is off.
    const Look hours = look(2 * 3600);
    const Look minutes = look(245);
    EXPECT_GE(hours.fontSize, 0.85f * minutes.fontSize);
    // Eggs lie this far apart in the room, and either of two neighbours may show hours or minutes.
    constexpr float EGG_SPACING = 2.4f;
    for (const Look& left : {hours, minutes}) {
        // Both looks were measured at the same place, so the right neighbour's box is moved over
        // by the spacing before its left edge is compared with the left one's right edge.
        for (const Look& right : {hours, minutes}) EXPECT_LT(left.box.max.x, right.box.min.x + EGG_SPACING);
    }
    EXPECT_FALSE(Named("Hours").IsActiveSelf());
}

TEST_F(Timers, TheCountdownOutlivesItsEggAndIsDoneOnce) {
    // 624 seconds left and 624 gone put the bar at one half, and 10.4 minutes must be counted as
    // 11 when skipped.
    Timer& timer = Countdown(10.4 * 60, 10.4 * 60);
    Named("Egg").DestroyNow();
    RunFrames();
    // The countdown was made beneath an egg of scale 0. It has to survive the egg's destruction
    // and stand at its own size.
    EXPECT_NEAR(timer.Owner().WorldScale().x, 1.1, 1e-5);
    EXPECT_NEAR(ScaleOf("Fill"), 0.5, 1e-3);
    EXPECT_FALSE(timer.IsDone());

    timer.Skip();
    EXPECT_EQ(timer.skipMinutes, 11);
    EXPECT_TRUE(timer.IsDone());
    // Asking uses up the answer: the first call after the end returns true and the next one false,
    // so the end can be acted on just once.
    EXPECT_FALSE(timer.IsDone());

    timer.Hide(true);
    RunFrames();
    // A hidden timer stops taking touches through its collider, although its Box object stays
    // active.
    EXPECT_FALSE(The<BoxCollider2D>().IsEnabled());
    EXPECT_TRUE(Named("Box").IsActive());
}

// Eggs stand at least 1 apart, at depths that set their countdowns at different heights.
TEST(CountdownSpacing, CountdownsOfEggsSideBySideNeverOverlapAndMoveNoMoreThanTheyMust) {
    // The box is 0.05 wider than the 2.4 between neighbouring slots, so neighbours overlap by a
    // sliver that a small step aside can clear.
    constexpr Vec2 BOX{2.45f, 0.9f};
    // A whole row of eggs in neighbouring slots, as a room full of new eggs lays them.
    const std::vector<Vec2> row{{-8.4f, 1.36f}, {-6, 1.52f},   {-3.6f, 1.49f}, {-1.2f, 1.34f},
                                {1.2f, 1.44f},  {3.6f, 1.38f}, {6, 1.5f},      {8.4f, 1.47f}};
    const std::vector<std::vector<Vec2>> layouts{
        {{0, 1.36f}, {-2.4f, 1.87f}},
        {{0, 1.5f}, {1, 1.5f}, {2, 1.5f}, {-1, 1.4f}},
        {{0, 1.5f}, {1.2f, 1.9f}, {2.4f, 1.5f}, {3.6f, 1.2f}, {6, 1.5f}},
        row,
    };
    for (const auto& layout : layouts) {
        std::vector<Rect> homes;
        homes.reserve(layout.size());
        for (const Vec2& middle : layout) homes.push_back(Rect::Around(middle, BOX));
        // Returns one shift for each box, in the order of the boxes, which is why both lists share
        // an index below.
        const std::vector<Vec2> shifts = CountdownSpacing::Shifts(homes);
        std::vector<Rect> moved;
        for (size_t index = 0; index < homes.size(); ++index) {
            // A countdown may rise but never sink, and may move sideways by MAX_NUDGE at most.
            EXPECT_TRUE(shifts[index].y >= 0 && std::abs(shifts[index].x) <= CountdownSpacing::MAX_NUDGE);
            // Over eggs in neighbouring slots, they only step aside, however many stand in the row.
            if (layout == row) EXPECT_EQ(shifts[index].y, 0) << "egg " << index << " of the row";
            moved.push_back({homes[index].min + shifts[index], homes[index].max + shifts[index]});
        }
        for (size_t a = 0; a < moved.size(); ++a) {
            for (size_t b = a + 1; b < moved.size(); ++b) {
                const Rect both = moved[a].Intersection(moved[b]);
                // Boxes overlap only if their intersection has both width and height, so one of
                // them being close to zero is enough. The tolerance lets edges touch despite
                // rounding.
                EXPECT_TRUE(both.Width() <= 1e-3f || both.Height() <= 1e-3f)
                    << layout.size() << " eggs: " << a << " and " << b;
            }
        }
    }
    // Eggs in neighbouring slots: the right one's countdown only steps aside. With room, nothing moves.
    const std::vector<Rect> neighbours{Rect::Around({0, 1.5f}, BOX), Rect::Around({2.4f, 1.5f}, BOX)};
    EXPECT_EQ(CountdownSpacing::Shifts(neighbours)[1].y, 0);
    const std::vector<Rect> apart{Rect::Around({0, 1.5f}, BOX), Rect::Around({6, 1.5f}, BOX)};
    EXPECT_EQ(CountdownSpacing::Shifts(apart), std::vector<Vec2>(2, Vec2(0)));
}

TEST(CountdownSpacing, ACountdownThatWouldCoverAToysFaceRisesJustAboveIt) {
    constexpr Vec2 BOX{2.45f, 0.9f};
    // Eggs 1.2 apart, where every other countdown rises; behind the second stands a toy whose face it would cover.
    const std::vector<Rect> homes{Rect::Around({0, 1.5f}, BOX), Rect::Around({1.2f, 1.5f}, BOX),
                                  Rect::Around({2.4f, 1.5f}, BOX)};
    // The face spans heights 2.35 to 2.85. A countdown that rose just clear of its neighbours,
    // which end at 1.95, would lie across it, so the middle one has to go on up past 2.85.
    const Rect face = Rect::Around({1.4f, 2.6f}, {1.4f, 0.5f});
    const std::vector<Vec2> shifts = CountdownSpacing::Shifts(homes, {&face, 1});
    std::vector<Rect> moved;
    for (size_t index = 0; index < homes.size(); ++index) {
        moved.push_back({homes[index].min + shifts[index], homes[index].max + shifts[index]});
        const Rect covered = moved.back().Intersection(face);
        EXPECT_TRUE(covered.Width() <= 0 || covered.Height() <= 0) << "countdown " << index;
    }
    // The outer two are 2.4 apart and stay down; only the middle one has to rise.
    EXPECT_TRUE(shifts[0].y == 0 && shifts[2].y == 0);
    EXPECT_GE(moved[1].min.y, face.max.y);
    EXPECT_LT(moved[1].min.y, face.max.y + 0.5f);
}

// Switched off for a while, as over an egg that is still on its way, it reads the time left as soon as it is back.
TEST_F(Timers, ACountdownBackInSightReadsTheTimeLeftAtOnce) {
    // 245.5 less 3 seconds is 242.5, which reads 04:02. The half second keeps the few extra frames
    // from tipping the text over to 04:01.
    Timer& timer = Countdown(245.5);
    timer.Owner().SetActive(false);
    RunSeconds(3);
    timer.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(The<Text>().text, "<mspace=0.6em>04:02");
}

TEST_F(Timers, TheSkipViewRoundsUpAndStopsAtZero) {
    MakeUI("[{template: ui/speed-up}]");
    const auto textOf = [](std::string_view line) { return Named(line).GetComponentInChildren<UILabel>()->Text(); };
    // Each pair is the time now and the time after a skip of 20 minutes. Unlike the countdown,
    // this view rounds up: 2399.2 seconds read 40:00, and 3599.5 read a full hour. With 15 minutes
    // left, the skip takes more than there is and stops at zero.
    const std::tuple<double, std::string> cases[] = {
        {1500, "25:00 05:00"}, {2399.2, "40:00 20:00"}, {3599.5, "01:00:00 40:00"}, {900, "15:00 00:00"}};
    for (const auto& [left, texts] : cases) {
        The<SpeedUpTimer>().Init(Countdown(left, left));
        EXPECT_EQ(textOf("Now") + " " + textOf("After"), texts);
    }
    // The bars still show the last case, 900 seconds left of 1800. The bar for now is half way,
    // and the one for after the skip is at its end.
    EXPECT_NEAR(Named("Now").FindDescendant("Stripes")->LocalPosition().x, -79, 0.01);
    EXPECT_EQ(Named("After").FindDescendant("Stripes")->LocalPosition().x, 0);
    // Under the after bar, the part that has passed already is laid apart from what the skip gains.
    EXPECT_NEAR(Named("After").FindDescendant("Passed")->LocalPosition().x, -79, 0.01);
}

TEST_F(Timers, AllTheTimeAwayCountsButAClockSetBackDoesNot) {
    SavingTimer().Begin();
    RunSeconds(2.5);
    Restart(300);
    // 2.5 seconds played and 300 away make 302 whole seconds. Setting the clock back by 100
    // afterwards neither adds to that nor takes from it.
    EXPECT_EQ(SavingTimer().CurrentTime(), 302);
    Restart(-100);
    GenericTimer& timer = SavingTimer();
    EXPECT_EQ(timer.CurrentTime(), 302);

    timer.Begin();
    timer.SetCompleted();
    RunFrames();
    // A completed timer clears its saved entries, so the next one with this prefix does not resume
    // it.
    EXPECT_FALSE(SavedData::HasKey("TestGeneric_Timer_Seconds") || SavedData::HasKey("TestGeneric_Timer_Date"));
}

TEST_F(Timers, ATextTimerCountsDownAndEndsOnce) {
    Make(
        "{name: Clock, components: {Text: {}, TextTimer: {textWorldSpace: ., singleMinuteFormat: true, hideOnComplete: "
        "true}}}");
    int ends = 0;
    // Starts at 298 of 300 seconds, so two are left. The test then runs three, past the end, to
    // see that the callback comes once and not on each later frame.
    The<TextTimer>().Initialize([&] { ++ends; }, 300, 298);
    The<TextTimer>().Begin();
    EXPECT_EQ(The<Text>().PlainText(), "0:02");
    RunSeconds(1);
    EXPECT_EQ(The<Text>().PlainText(), "0:01");
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(The<Text>().text, "");
    EXPECT_EQ(ScaleOf("Clock"), 0);
}

TEST_F(Timers, ACooldownBlocksOnlyThingsOfTheSameKind) {
    // The kind is the object's name, so two separate objects called Slide count as the same kind.
    struct Thing final : Component, ICoolDownSource {
        std::string_view CoolDownKind() const override { return Owner().Name(); }
    };
    const auto thing = [](const char* kind) { return &Object::Create(kind).AddComponent<Thing>().Owner(); };
    auto& cooldown = Object::Create("Creature").AddComponent<CoolDownTimer>();
    // The object asked about later is a new Slide, not this one, so the block must go by kind. It
    // still holds after 2.4 seconds and has ended after 2.6, while Bed is free throughout.
    cooldown.StartTimer(thing("Slide"));
    RunSeconds(2.4);
    EXPECT_FALSE(cooldown.IsCoolDownCompleteForObject(thing("Slide")));
    EXPECT_TRUE(cooldown.IsCoolDownCompleteForObject(thing("Bed")));
    RunSeconds(0.2);
    EXPECT_TRUE(cooldown.IsCoolDownCompleteForObject(thing("Slide")));
}

}  // namespace
}  // namespace tests
