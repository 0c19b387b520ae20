/*
 * Pins down when objects and components come to life, run, pause and die, and how lookups,
 * parenting, events and the log behave meanwhile. Components write their notifications to one
 * shared diary; a test acts, runs frames where work is deferred, and compares the diary, which
 * taking also empties. Order within that list is the main evidence, so some tests take and drop
 * the setup entries before the part they check. Objects come from text through Make or from code
 * through Object::Create.
 */
#include <thread>

#include "tests/engine/core/Probe.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes the notifications that `Probe` leaves out into the same diary.
class Hearer final : public Component {
public:
    void OnStarted() override { Note("started"); }
    void Tick() override {
        Note("tick");
        // Takes effect within the frame: the LateTick that would follow is skipped.
        if (offAfterTick) SetEnabled(false);
    }
    void LateTick() override { Note("late"); }
    void OnActivated() override { Note("activated"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note(App::IsQuitting() ? "destroyed while quitting" : "destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnAppQuit() override { Note("quit"); }

    void Ring() { Note("rung"); }

    bool offAfterTick = false;

private:
    void Note(const std::string& what) { Global<Probe::Diary>().push_back(Owner().Name() + ":" + what); }
};

// Not a Component itself, so finding one through it means looking at the concrete type's other
// bases.
struct ITapped {
    virtual ~ITapped() = default;
};

struct Pad final : Component, ITapped {};

// Counts before it waits, so the count runs one ahead of the waits that have ended. The target
// must stay alive for as long as the task is resumed.
Task CountFrames(int* counted) {
    while (true) {
        ++*counted;
        co_await NextFrame();
    }
}

class ObjectTest : public AppTest {
protected:
    // Lets the object descriptions passed to Make name these components. Hearer is added from code
    // and needs no entry.
    ObjectTest() { ContentTypes::AddComponents<Probe, Pad>(); }
};

TEST_F(ObjectTest, AllAreCreatedThenActivatedThenStartedInOrder) {
    Make(R"(objects:
      - {name: A, components: [Probe: {startOrder: 1}], children: [{name: Off, active: false, components: [Probe]}]}
      - {name: B, components: [Probe]}
      - {name: Disabled, components: [Probe: {enabled: false}]})");
    // Creation finishes for all before any activation. Off has no entries yet, since its object is
    // inactive, while a disabled component on an active object is created but not activated.
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("A:created", "B:created", "Disabled:created", "A:activated", "B:activated"));
    RunFrames();
    // A comes second because its startOrder is 1 and B's is left at the default.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("B:started", "A:started"));

    Object::Find("A")->Child(0).SetActive(true);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Off:created", "Off:activated"));
    // No frame has run since Off was activated, so it goes down with its parent without having
    // started.
    Object::Find("A")->SetActive(false);
    RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A:deactivated", "Off:deactivated"));
}

TEST_F(ObjectTest, DestructionWaitsForTheFrameEndUnlessImmediate) {
    const Handle<Object> late = Make("{name: Late, components: [Probe]}");
    const Handle<Object> delayed = Object::Create("Delayed");
    const Handle<Probe> sudden = Object::Create("Sudden").AddComponent<Probe>();
    Probe::TakeDiary();

    late->Destroy();
    delayed->Destroy(0.5f);
    sudden->Owner().DestroyNow();
    EXPECT_TRUE(late && !sudden);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Sudden:deactivated", "Sudden:destroyed"));
    EXPECT_THROW(sudden->SetEnabled(false), std::logic_error);

    RunFrames();
    EXPECT_TRUE(!late && delayed);
    RunSeconds(0.6);
    EXPECT_FALSE(delayed);
}

TEST_F(ObjectTest, NotificationsMayDestroyAnythingAndThrow) {
    // Inactive at first, so that react is in place before "created" is noted.
    Object& parent = Make("{name: P, active: false, components: [Probe], children: [{name: C, components: [Probe]}]}");
    auto& child = *parent.Child(0).GetComponent<Probe>();
    parent.GetComponent<Probe>()->react = [&](std::string_view what) {
        // Runs in the middle of P's activation, before C has been created, so C never writes an
        // entry.
        if (what == "created") child.Owner().DestroyNow();
        if (what == "tick") throw std::runtime_error("oops");
        // Adds a child to an object that is being destroyed; it must go down with P, leaving
        // Bystander's as the one Probe.
        if (what == "destroyed") Object::Create("Straggler", &parent).AddComponent<Probe>();
    };
    std::vector<LogMessage> heard;
    const Subscription listening =
        Log::OnMessage().Subscribe([&](const LogMessage& message) { heard.push_back(message); });
    parent.SetActive(true);
    const Probe& bystander = Object::Create("Bystander").AddComponent<Probe>();
    RunFrames();
    EXPECT_EQ(bystander.ticks, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].type, LogType::Exception);
    EXPECT_THAT(heard[0].stack, HasSubstr("of P"));
    EXPECT_THAT(Probe::TakeDiary(), testing::Not(testing::Contains(HasSubstr("C:"))));

    parent.DestroyNow();
    EXPECT_EQ(Object::FindComponents<Probe>(Search::All).size(), 1);
}

TEST_F(ObjectTest, ComponentsAddedOrRemovedAtRunTimeHearOfItInsideTheCallOrAtTheFrameEnd) {
    Object& on = Object::Create("On");
    Object& off = Object::Create("Off");
    off.SetActive(false);
    on.AddComponent<Probe>();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("On:created", "On:activated"));
    Probe& waiting = off.AddComponent<Probe>();
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty()) << "an inactive object creates its components when it is activated";
    EXPECT_FALSE(waiting.IsCreated());

    Probe& removed = on.AddComponent<Probe>();
    Probe::TakeDiary();
    const Handle<Probe> gone = &removed;
    removed.DestroyComponent();
    EXPECT_TRUE(gone) << "removal waits for the frame end";
    RunFrames();
    // Two starts: a component marked for removal still starts in its last frame, before it is
    // deactivated and destroyed.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("On:started", "On:started", "On:deactivated", "On:destroyed"));
    EXPECT_TRUE(!gone && on.Components().size() == 1 && on.IsActive());
}

TEST_F(ObjectTest, QuitComesBeforeDestructionAndPauseStopsTicks) {
    auto& probe = Object::Create("A").AddComponent<Probe>();
    App::SetPaused(true);
    App::SetPaused(true, PauseReason::Overlay);
    // Releases the default reason alone. Overlay still holds the app, hence no ticks in three
    // frames.
    App::SetPaused(false);
    RunFrames(3);
    EXPECT_EQ(probe.ticks, 0);

    std::vector<std::string> heard;
    // The diary is a global and is gone after the restart, so the entries are collected in a local
    // list.
    probe.react = [&](std::string_view what) { heard.emplace_back(what); };
    RestartApp();
    EXPECT_THAT(heard, ElementsAre("quit", "deactivated", "destroyed"));
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty()) << "globals start afresh";
}

TEST_F(ObjectTest, PauseFocusAndQuitReachEveryCreatedComponentAndListenerOncePerChange) {
    Object::Create("On").AddComponent<Hearer>();
    Object& off = Object::Create("Off");
    off.SetActive(false);
    off.AddComponent<Hearer>();
    const auto note = [](const std::string& what) { Global<Probe::Diary>().push_back("event:" + what); };
    App::OnPause().Subscribe([=](bool paused) { note(paused ? "paused" : "resumed"); }).Detach();
    App::OnFocus().Subscribe([=](bool focused) { note(focused ? "focused" : "unfocused"); }).Detach();
    App::OnQuit().Subscribe([=] { note(fmt::format("quit, {} objects left", Object::Roots().size())); }).Detach();
    std::vector<std::string> atTheEnd;
    // Raised after the objects are destroyed but before the globals are cleared, so the diary
    // still holds the whole shutdown.
    App::OnEnded().Subscribe([&] { atTheEnd = Probe::TakeDiary(); }).Detach();
    Probe::TakeDiary();

    App::SetFocused(false);
    App::SetPaused(true);
    App::SetPaused(true, PauseReason::Overlay);
    App::SetPaused(false);
    EXPECT_TRUE(App::IsPaused()) << "the overlay still holds the app";
    App::SetPaused(false, PauseReason::Overlay);
    App::SetFocused(true);
    App::SetFocused(true);
    // Repeating a state adds nothing, nor does releasing one of two pause reasons. Components hear
    // before listeners, and Off stays silent because its Hearer was never created.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("On:unfocused", "event:unfocused", "On:paused", "event:paused",
                                                "On:resumed", "event:resumed", "On:focused", "event:focused"));

    RestartApp();
    EXPECT_THAT(atTheEnd,
                ElementsAre("On:quit", "event:quit, 2 objects left", "On:deactivated", "On:destroyed while quitting"));
}

TEST_F(ObjectTest, AComponentMaySwitchItselfOffYetItsMethodsAndTasksGoOn) {
    auto& hearer = Object::Create("H").AddComponent<Hearer>();
    int steps = 0;
    hearer.Start(CountFrames(&steps));
    RunFrames();
    hearer.offAfterTick = true;
    RunFrames(3);
    hearer.Ring();
    EXPECT_TRUE(!hearer.IsActiveAndEnabled() && hearer.Owner().IsActive());
    hearer.offAfterTick = false;
    hearer.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("H:activated", "H:started", "H:tick", "H:late", "H:tick",
                                                "H:deactivated", "H:rung", "H:activated", "H:tick", "H:late"));
    // One count before the first wait plus one for each of the five frames.
    EXPECT_EQ(steps, 6) << "a disabled component's task runs on";
}

TEST_F(ObjectTest, LookupsGoByInterfaceNamePathAndIndexAndSkipWhatIsSwitchedOff) {
    Object& room = Make(R"(
        name: Room
        components: [Pad]
        children:
          - {name: Floor}
          - {name: Shelf, children: [{name: GiftPos}, {name: pod1_snap}]}
          - {name: Hidden, active: false, components: [Pad]})");
    Object& gift = *room.FindChild("Shelf/GiftPos");
    // Climbs from GiftPos past Shelf to Room; both pointers lead to the same Pad, seen as
    // interface and as concrete type.
    EXPECT_EQ(gift.GetComponentInParent<ITapped>(), room.GetComponent<Pad>());
    EXPECT_EQ(&room.Child(1).Child(0), &gift);
    EXPECT_EQ(room.FindDescendant("pod1_snap"), Object::Find("pod1_snap"));
    EXPECT_EQ(room.FindChild("GiftPos"), nullptr) << "a child, not a grandchild";
    EXPECT_EQ(Object::Find("Hidden"), nullptr);
    EXPECT_EQ(Object::FindComponents<ITapped>().size(), 1);
    EXPECT_EQ(Object::FindComponents<ITapped>(Search::All).size(), 2);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldTransformAndSurvivesZeroScale) {
    Object& turned = Make("{position: [1, 2, 3], rotation: [20, 30, 90], scale: 2}");
    Object& child = Make("{position: [4, 5, 6], rotation: 45}");
    // World values stay, so local ones are recomputed: under a parent of scale 2 the local scale
    // becomes 0.5.
    child.SetParent(&turned);
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 5, 6)), 1e-4f);
    EXPECT_NEAR(child.Angles().z, 45, 1e-2f);
    EXPECT_LT(glm::distance(turned.Angles(), Vec3(20, 30, 90)), 1e-2f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    turned.SetLocalScale(0);
    // The zero scale has collapsed the child onto its parent, and no scale can be recovered by
    // division, so the local 0.5 is kept.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), turned.Position());
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    child.SetParent(&turned);
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
    EXPECT_THROW(turned.SetParent(&child), std::logic_error);
}

TEST_F(ObjectTest, ListenersMayComeAndGoDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    std::string heard;
    Subscription second;
    Subscription late;
    const Subscription first = event->Subscribe([&](int round) {
        heard += "1";
        second.Disconnect();
        if (round == 0) late = event->Subscribe([&](int) { heard += "L"; });
        // Destroys the event inside its own Raise. The remaining listener is skipped, and the
        // subscriptions first and late outlive the event.
        if (round == 2) event.reset();
    });
    second = event->Subscribe([&](int) { heard += "2"; });
    for (int round = 0; round < 3; ++round) event->Raise(round);
    // The rounds give 1, then 1L, then 1: the second listener is disconnected before its turn
    // comes, and the late one is not called in the round it joins.
    EXPECT_EQ(heard, "11L1");
}

TEST_F(ObjectTest, ALogListenerMayItselfLogWithoutEndlessEchoes) {
    int heard = 0;
    const Subscription echoing = Log::OnMessage().Subscribe([&](const LogMessage& message) {
        ++heard;
        Log::Info("echo of {}", message.text);
    });
    Log::Info("call");
    // The original and three echoes are heard; the line logged during the fourth hearing is not
    // delivered.
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(logged.back(), "echo of echo of echo of call");
}

TEST_F(ObjectTest, LinesLoggedOnOtherThreadsReachListenersOnTheMainThreadAtTheNextFrame) {
    std::vector<std::pair<LogType, bool>> heard;
    const Subscription listening = Log::OnMessage().Subscribe(
        [&](const LogMessage& message) { heard.emplace_back(message.type, App::IsMainThread()); });
    std::thread([] {
        Log::Warning("far");
        Log::Exception("away");
    }).join();
    // The thread has been joined, so both lines are already logged: an empty list means they are
    // waiting for the frame.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(std::pair(LogType::Warning, true), std::pair(LogType::Exception, true)));
    EXPECT_THAT(TakeErrors(), ElementsAre("away"));
}

}  // namespace
}  // namespace tests
