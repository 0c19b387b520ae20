/*
 * Feeds made-up fingers into a small scene and follows each touch to touchables, camera scrolling,
 * draggables and springs; colliders are checked by placing objects over one another. World points
 * are turned into pixels by the scene's camera, so where the camera stands decides what a finger
 * hits. Input is taken in as frames run, which is why presses, moves and lifts are separated by
 * frames. The last tests leave touch aside and watch the analytics: the events that pass the gate
 * and the counts that are stored between launches.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Preferences.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/ColliderEvents.h"
#include "game/frame/colliders/CollisionBase.h"
#include "game/frame/input/DragThreshold.h"
#include "game/frame/input/DraggableObject.h"
#include "game/frame/input/Dragging.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/input/Touchable.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/analytics/GameplayTimeTracker.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

// Makes the inherited activeTouch public, so that a test can read the touch that the component was
// given.
struct Keeper : Touchable {
    using Touchable::activeTouch;
};

class TouchTest : public GameTest {
protected:
    // Keeper is registered before any test names it in its content, since Make looks components up
    // by name. The room's end points lie 20 units to either side of the camera, so drags of one or
    // two units stay well clear of them.
    TouchTest() {
        ContentTypes::AddComponents<Keeper>();
        Make(R"(objects:
          - name: Camera
            position: [0, 0, -10]
            components: {Camera: {}, InputManager: {}, CameraMovement: {roomLeftPoint: Left, roomRightPoint: Right}}
          - {name: Left, position: [-20, 0]}
          - {name: Right, position: [20, 0]})");
        RunFrames();
    }

    // The pixel holds for the camera's present position only: after a scroll the same world point
    // lies elsewhere on the screen.
    static Vec2 Pixel(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
    static float CameraX() { return Camera::Main()->Owner().Position().x; }

    static void Drag(Vec2 from, Vec2 to) {
        // Worked out before the finger goes down, because the drag may scroll the camera. Once a
        // drag from 0 to 2 has moved the camera to -2, the world point 2 lies 4 units right of the
        // centre, and the finger would be sent too far.
        const Vec2 end = Pixel(to);
        InputFeed::FingerDown(0, Pixel(from));
        RunFrames(2);
        InputFeed::FingerMove(0, end);
        RunFrames(4);
        InputFeed::FingerUp(0, end);
        RunFrames(2);
    }
};

TEST_F(TouchTest, ATouchGoesToItsTouchableAndOnlyADropTargetAlsoScrolls) {
    // The collider sits on a child and the Keeper on its parent, so the touch has to find its
    // touchable further up.
    auto& plain = *Make("{position: [0, 3], components: [Keeper], children: [{components: [CircleCollider2D]}]}")
                       .GetComponent<Keeper>();
    auto& target =
        *Make("{position: [0, -3], components: [Keeper, CircleCollider2D, Collideable]}").GetComponent<Keeper>();
    Drag({0, 3}, {2, 3});
    ASSERT_TRUE(plain.activeTouch);
    EXPECT_TRUE(plain.activeTouch->HasEnded() && plain.activeTouch->gesture == TouchGesture::Swipe);
    // The same two-unit swipe leaves the camera at 0 here and moves it to -2 below, where the
    // touchable is also a Collideable. The camera goes against the finger, as if the room itself
    // were pulled.
    EXPECT_EQ(CameraX(), 0);

    Drag({0, -3}, {2, -3});
    EXPECT_TRUE(target.activeTouch);
    EXPECT_NEAR(CameraX(), -2, 1e-3f);
}

// A lift while input is off goes unnoticed, and the touch stays active through the three frames.
// Turning input on again has to make up for the missed end, or the touchable would hold a finger
// that is long gone.
TEST_F(TouchTest, AFingerLiftedWhileInputIsOffStillEnds) {
    auto& keeper = *Make("components: [Keeper, CircleCollider2D]").GetComponent<Keeper>();
    InputFeed::FingerDown(0, Pixel({0, 0}));
    RunFrames();
    InputManager::DisableInput();
    InputFeed::FingerUp(0, Pixel({0, 0}));
    RunFrames(3);
    EXPECT_TRUE(keeper.activeTouch->active);
    InputManager::EnableInput();
    RunFrames();
    EXPECT_TRUE(keeper.activeTouch->HasEnded() && !keeper.activeTouch->active);
}

TEST_F(TouchTest, AGlideCutShortCallsBackAndLeavesScrollingAlive) {
    int arrivals = 0;
    auto& camera = The<CameraMovement>();
    // The glide is still under way when FollowObject takes the camera over. Its callback must come
    // all the same, and once only, since callers may be waiting for it to go on.
    camera.MoveCameraTo(10, 100, [&] { ++arrivals; });
    RunFrames();
    Object& target = Object::Create("Target");
    CameraMovement::FollowObject(target, 2, 0.1f, 0.1f, false);
    RunSeconds(0.5);
    EXPECT_EQ(arrivals, 1);

    // Back to the first size, the zoom has no span to measure its progress by.
    CameraMovement::FollowObject(target, 1, 0.1f, 0.1f, true);
    RunSeconds(0.5);
    // The object being followed disappears without notice. Following has to end by itself, and the
    // drag below shows that the finger can scroll again: one unit to the left brings the camera
    // from about 0 to 1.
    target.DestroyNow();
    RunFrames();
    EXPECT_FALSE(CameraMovement::IsFollowing());
    Drag({0, 0}, {-1, 0});
    EXPECT_NEAR(CameraX(), 1, 1e-2f);
}

// The drag is given in pixels of the plane z = 0, but the item has to keep its own depth of 2 on
// the way out and back.
TEST_F(TouchTest, ADraggableKeepsItsDepthAndFliesHome) {
    auto& item =
        *Make("{position: [1, 1, 2], components: [CircleCollider2D, DraggableObject]}").GetComponent<DraggableObject>();
    int returns = 0;
    item.Listen(item.OnItemReturned, [&] { ++returns; });
    Drag({1, 1}, {6, 1});
    // The finger let go at x = 6, yet the check asks only for more than 4: two frames have passed
    // since the lift, and the item may already be on its way home.
    EXPECT_TRUE(item.Owner().Position().x > 4 && item.Owner().Position().z == 2);
    RunSeconds(0.5);
    EXPECT_EQ(item.Owner().Position(), Vec3(1, 1, 2));
    EXPECT_EQ(returns, 1);
}

TEST_F(TouchTest, ADraggableIsLetGoWhenTheAppPausesOrLosesFocus) {
    const std::pair<const char*, std::function<void(bool)>> interruptions[] = {
        {"pause", [](bool on) { App::SetPaused(on); }},
        {"focus", [](bool on) { App::SetFocused(!on); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        auto& item = *Make("{position: [1, 1, 2], components: [CircleCollider2D, DraggableObject]}")
                          .GetComponent<DraggableObject>();
        InputFeed::FingerDown(0, Pixel({1, 1}));
        RunFrames(2);
        InputFeed::FingerMove(0, Pixel({4, 1}));
        RunFrames(2);
        ASSERT_GT(item.Owner().Position().x, 3) << name;
        interrupt(true);
        RunFrames(1);
        interrupt(false);
        // The finger is still down and moves on after the interruption. An item that had not been
        // let go would follow it to x = 6 instead of going home to x = 1.
        InputFeed::FingerMove(0, Pixel({6, 1}));
        RunSeconds(0.5);
        EXPECT_EQ(item.Owner().Position(), Vec3(1, 1, 2)) << name;
        // Finger 0 is lifted and the item destroyed at once, so that the next round starts with no
        // touch and no second item on the same spot.
        InputFeed::FingerUp(0, Pixel({6, 1}));
        RunFrames(1);
        item.Owner().DestroyNow();
    }
}

// All colliders are made at the origin and so overlap the relay at once. The visitor without a
// Keeper is filtered out, the one with a Keeper counts, and the last arrives during the pause,
// which leaves one entry.
TEST_F(TouchTest, ARelayHearsOnlyOfItsFilterAndNotWhilePaused) {
    auto& relay =
        *Make("components: [CircleCollider2D: {trigger: true}, ColliderEvents2D]").GetComponent<ColliderEvents2D>();
    int entries = 0;
    const Subscription listening = relay.RegisterTriggerEvent<Keeper>(TriggerEvent::TriggerEnter, [&] { ++entries; });
    for (const char* visitor : {"components: [CircleCollider2D]", "components: [CircleCollider2D, Keeper]"})
        Make(visitor);
    RunFrames(3);
    relay.PauseEvents();
    Make("components: [CircleCollider2D, Keeper]");
    RunFrames(3);
    EXPECT_EQ(entries, 1);
}

TEST_F(TouchTest, ADetectorRemembersOnlyTheCollidersThatItLists) {
    const Object& root = Make(R"(
        children:
          - components: {CircleCollider2D: {trigger: true}, CollisionBase: {checkOnlySelected: true, colliders: [Listed]}}
          - {each: [{name: Listed}, {name: Stranger}], position: [9, 0], components: [CircleCollider2D]})");
    // Both start at x = 9 and are moved onto the detector in turn. The stranger comes last, so a
    // detector that took any collider would remember it instead of the listed one.
    for (const char* name : {"Listed", "Stranger"}) {
        root.FindDescendant(name)->SetX(0);
        RunFrames(3);
    }
    EXPECT_EQ(The<CollisionBase>().activeCollider->Owner().Name(), "Listed");
}

TEST_F(TouchTest, ASprungBodyIsPulledAlongUntilItIsLetGo) {
    Make("{name: Hand, components: {Body: {kinematic: true}, SpringJoint: {}, Dragging: {joint: ., z: 2}}}");
    Body& load = *Make("components: {SphereCollider: {}, Body: {}}").GetComponent<Body>();
    // The test keeps its share of the touch and later changes screenPos on it; the dragging side
    // sees the finger move through the same object.
    const auto finger = std::make_shared<OrvaTouch>(Pixel({1, 0}), Camera::Main());
    The<Dragging>().dragObject(load, finger);
    RunFrames(2);
    finger->screenPos = Pixel({5, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(Approximately(Object::Find("Hand")->Position(), Vec3(5, 0, 2)));
    // The hand is placed at the finger exactly, but the load hangs on a spring and lags, so it is
    // only asked to have come along some way.
    EXPECT_GT(load.Owner().Position().x, 0.5f);

    The<Dragging>().stopDragging();
    // Moved after the release: the hand has to stay at x = 5 although the finger goes back to 0.
    finger->screenPos = Pixel({0, 0});
    RunFrames();
    EXPECT_NEAR(Object::Find("Hand")->Position().x, 5, 1e-3f);
}

TEST_F(TouchTest, TheUIDragThresholdGrowsWithTheScreensDensity) {
    // Halves round to the even pixel.
    for (const auto& [dpi, pixels] : {std::pair{100.f, 8.f}, {200.f, 16.f}, {106.25f, 8.f}, {118.75f, 10.f}}) {
        Screen::SetDpi(dpi);
        Object& threshold = Make("components: [DragThreshold]");
        EXPECT_EQ(Pointers::DragThreshold(), pixels) << dpi;
        threshold.Destroy();
    }
}

using AnalyticsTest = GameTest;

// The count starts two seconds short of the first mark at 300 seconds. After 3.5 more it has
// passed the mark once, is kept in whole seconds as 301, and the index has moved from 1 to 2, so
// that the same mark is not sent again after the next launch.
TEST_F(AnalyticsTest, PlayTimeIsMarkedEveryFiveMinutesAcrossLaunches) {
    Preferences::SetInt("PlayTime", 298);
    Preferences::SetInt("TimeTrackIndex", 1);
    std::vector<std::string> marks;
    const Subscription listening =
        AnalyticsGate::OnEvent().Subscribe([&](const AnalyticsEvent& event) { marks.push_back(event.action); });
    Make("components: [GameplayTimeTracker]");
    RunSeconds(3.5);
    EXPECT_THAT(marks, ElementsAre("5 minutes"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("PlayTime"), 301);
    EXPECT_EQ(Preferences::GetInt("TimeTrackIndex"), 2);
}

TEST_F(AnalyticsTest, ASceneCountsTheSecondsThatItLasted) {
    Enter(Scenes::Intro);
    Make("components: [SceneTimeTracker]");
    RunSeconds(2.5);
    // No frame runs between this and the check, so the tracker has to store its seconds as it is
    // destroyed. Of 2.5 seconds only the 2 whole ones are kept.
    The<SceneTimeTracker>().Owner().DestroyNow();
    EXPECT_EQ(SavedData::GetInt("SecondsPlayed_Intro"), 2);
}

TEST_F(AnalyticsTest, OnceOnlyEventsAndSceneCountersSurviveARestart) {
    AnalyticsTracker::TrackGameUnlockOnce("Jumper");
    AnalyticsTracker::RegisterCPM(Scenes::Jumper, 5);
    AnalyticsTracker::RegisterTimeSpentInScene(Scenes::Jumper, 120);
    AnalyticsTracker::RegisterCPM(Scenes::Portal, 9);

    Restart();
    // Listening begins after the restart, so the first unlock event is not in the list. The second
    // call must add nothing, because the stored record says that it was sent.
    std::vector<std::string> sent;
    const Subscription listening = AnalyticsGate::OnEvent().Subscribe([&](const AnalyticsEvent& event) {
        sent.push_back(fmt::format("{}|{}|{}", event.action, event.label, event.value));
    });
    AnalyticsTracker::TrackGameUnlockOnce("Jumper");
    AnalyticsTracker::TrackCoinsPerMinuteEachMap();
    // Five coins in 120 seconds are 2.5 a minute, sent in hundredths as the whole number 250.
    // Portal has coins but no time to divide by, so it sends nothing, and its count is cleared all
    // the same.
    EXPECT_THAT(sent, ElementsAre("CoinsPerMinute|Jumper|250"));
    EXPECT_FALSE(SavedData::HasKey("CoinsCount_Portal"));
}

}  // namespace
}  // namespace tests
