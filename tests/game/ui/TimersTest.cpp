#include "engine/render/Sprite.h"
#include "game/ui/timers/CoolDownTimer.h"
#include "game/ui/timers/SpeedUpTimer.h"
#include "game/ui/timers/TextTimer.h"
#include "game/ui/timers/Timer.h"
#include "tests/game/ui/WidgetTest.h"

namespace tests {
namespace {

class Timers : public WidgetTest {
protected:
    static Timer& Countdown(double secondsLeft, double secondsGone = 0) {
        if (!Object::FindComponent<Timer>())
            Make("{name: Nest, children: [{name: Egg, scale: 0, children: [{template: ui/countdown}]}]}");
        The<Timer>().SetTime(WallClock::Now().AddSeconds(secondsLeft), WallClock::Now().AddSeconds(-secondsGone));
        return The<Timer>();
    }

    static GenericTimer& SavingTimer() {
        Make("components: {GenericTimer: {loadSaveOnInit: true, countOffline: true, saveKeyPrefix: Test}}");
        The<GenericTimer>().Initialize({}, 600);
        return The<GenericTimer>();
    }
};

TEST_F(Timers, TheCountdownShowsWholeSecondsLeft) {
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
        Rect box = Rect::Nothing();
        for (const Sprite* each : Named("Box").GetComponentsInChildren<Sprite>()) box = box.Union(each->WorldBounds());
        return Look{The<Text>().Layout().FontSize(), box};
    };
    const Look hours = look(2 * 3600);
    const Look minutes = look(245);
    EXPECT_GE(hours.fontSize, 0.85f * minutes.fontSize);
    // Eggs lie this far apart in the room, and either of two neighbours may show hours or minutes.
    constexpr float EGG_SPACING = 2.4f;
    for (const Look& left : {hours, minutes}) {
        for (const Look& right : {hours, minutes}) EXPECT_LT(left.box.max.x, right.box.min.x + EGG_SPACING);
    }
    EXPECT_FALSE(Named("Hours").IsActiveSelf());
}

TEST_F(Timers, TheCountdownOutlivesItsEggAndIsDoneOnce) {
    Timer& timer = Countdown(10.4 * 60, 10.4 * 60);
    Named("Egg").DestroyNow();
    RunFrames();
    EXPECT_NEAR(timer.Owner().WorldScale().x, 1.1, 1e-5);
    EXPECT_NEAR(ScaleOf("Fill"), 0.5, 1e-3);
    EXPECT_FALSE(timer.IsDone());

    timer.Skip();
    EXPECT_EQ(timer.skipMinutes, 11);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(timer.IsDone());

    timer.Hide(true);
    RunFrames();
    EXPECT_FALSE(The<BoxCollider2D>().IsEnabled());
    EXPECT_TRUE(Named("Box").IsActive());
}

// Switched off for a while, as over an egg that is still on its way, it reads the time left as soon as it is back.
TEST_F(Timers, ACountdownBackInSightReadsTheTimeLeftAtOnce) {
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
    const std::tuple<double, std::string> cases[] = {
        {1500, "25:00 05:00"}, {2399.2, "40:00 20:00"}, {3599.5, "01:00:00 40:00"}, {900, "15:00 00:00"}};
    for (const auto& [left, texts] : cases) {
        The<SpeedUpTimer>().Init(Countdown(left, left));
        EXPECT_EQ(textOf("Now") + " " + textOf("After"), texts);
    }
    EXPECT_NEAR(Named("Now").FindDescendant("Stripes")->LocalPosition().x, -79, 0.01);
    EXPECT_EQ(Named("After").FindDescendant("Stripes")->LocalPosition().x, 0);
}

TEST_F(Timers, AllTheTimeAwayCountsButAClockSetBackDoesNot) {
    SavingTimer().Begin();
    RunSeconds(2.5);
    Restart(300);
    EXPECT_EQ(SavingTimer().CurrentTime(), 302);
    Restart(-100);
    GenericTimer& timer = SavingTimer();
    EXPECT_EQ(timer.CurrentTime(), 302);

    timer.Begin();
    timer.SetCompleted();
    RunFrames();
    EXPECT_FALSE(SavedData::HasKey("TestGeneric_Timer_Seconds") || SavedData::HasKey("TestGeneric_Timer_Date"));
}

TEST_F(Timers, ATextTimerCountsDownAndEndsOnce) {
    Make(
        "{name: Clock, components: {Text: {}, TextTimer: {textWorldSpace: ., singleMinuteFormat: true, hideOnComplete: "
        "true}}}");
    int ends = 0;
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
    struct Thing final : Component, ICoolDownSource {
        std::string_view CoolDownKind() const override { return Owner().Name(); }
    };
    const auto thing = [](const char* kind) { return &Object::Create(kind).AddComponent<Thing>().Owner(); };
    auto& cooldown = Object::Create("Creature").AddComponent<CoolDownTimer>();
    cooldown.StartTimer(thing("Slide"));
    RunSeconds(2.4);
    EXPECT_FALSE(cooldown.IsCoolDownCompleteForObject(thing("Slide")));
    EXPECT_TRUE(cooldown.IsCoolDownCompleteForObject(thing("Bed")));
    RunSeconds(0.2);
    EXPECT_TRUE(cooldown.IsCoolDownCompleteForObject(thing("Slide")));
}

}  // namespace
}  // namespace tests
