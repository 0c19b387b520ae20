/*
 * Drives the room's camera through simulated fingers and direct camera calls, then reads the
 * view's bounds to see where it went. The fixture enters the room before each test, and its drag
 * helper feeds one finger while frames run, so a second finger can stay down meanwhile. Input and
 * window changes are followed by frames before the view is read, since the camera answers them as
 * frames run.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/popups/PopupsManager.h"
#include "tests/support/GameTest.h"

namespace tests {
namespace {

/// The real main room, under real fingers.
class RoomScrollingTest : public GameTest {
protected:
    static constexpr Vec2 FREE_WALL{500, 450};

    RoomScrollingTest() {
        Enter(Scenes::Room, {{"GamesUnlocked", "1"}});
        RunSeconds(1);
    }

    // Returned by value, so a test can keep the view from before a gesture and compare it with a
    // later one.
    static Rect View() { return Camera::Main()->ViewBounds(); }
    static Vec2 PlaceOf(std::string_view name) {
        return Handle(Object::Find(name))->RequireComponent<RectTransform>().ScreenRect().Center();
    }

    // Moves the finger sideways in ten equal steps with a frame after each, so 200 pixels go by at
    // 20 a frame. With 0 pixels the finger presses, rests and lifts in one place, which makes a
    // tap.
    static void Drag(Vec2 from, float pixels, int finger = 0) {
        constexpr int STEPS = 10;
        InputFeed::FingerDown(finger, from);
        for (int step = 0; step <= STEPS; ++step) {
            InputFeed::FingerMove(finger, from + Vec2(pixels * step / STEPS, 0));
            RunFrames();
        }
        InputFeed::FingerUp(finger, from + Vec2(pixels, 0));
        RunFrames(2);
    }
};

TEST_F(RoomScrollingTest, ThePointStaysUnderTheFingerUntilTheRoomEnds) {
    const float held = Camera::Main()->ScreenToWorld(FREE_WALL).x;
    Drag(FREE_WALL, 200);
    EXPECT_NEAR(Camera::Main()->ScreenToWorld(FREE_WALL + Vec2(200, 0)).x, held, 1e-3);

    // Three drags of 700 pixels ask for more than the room has to the left, so the view must stop
    // at the wall. The room's left width is a distance, hence the minus sign.
    for (int i = 0; i < 3; ++i) Drag(FREE_WALL, 700);
    EXPECT_NEAR(Camera::Main()->ViewBounds().min.x, -BaseRoomController::RoomWidthLeft(), 1e-3);

    Screen::SetSize(1680, 720);
    RunFrames(2);
    EXPECT_NEAR(Camera::Main()->ViewBounds().min.x, -BaseRoomController::RoomWidthLeft(), 1e-3) << "in a wider window";
}

TEST_F(RoomScrollingTest, ADragFromTheHudMovesNothingAndARestingFingerBlocksNothing) {
    const Rect before = View();
    Drag(PlaceOf("BackButton"), -400);
    EXPECT_EQ(View(), before);

    // Finger 1 stays down for the rest of the test, while finger 0 does the dragging.
    InputFeed::FingerDown(1, {900, 450});
    RunFrames(5);
    Drag(FREE_WALL, 100);
    EXPECT_LT(View().min.x, before.min.x - 1);
}

// A glide to an end of the room ends at that end, even when the window changes shape on the way and moves the end:
// past it the view would show what lies beyond the walls, and jump back at the next touch.
TEST_F(RoomScrollingTest, AGlideEndsAtTheEndOfTheRoomWhateverShapeTheWindowTakesOnTheWay) {
    for (const auto& [from, to] : {std::pair{Vec2(1680, 720), Vec2(1024, 768)}, {Vec2(1024, 768), Vec2(1680, 720)}}) {
        // Both targets lie far beyond the walls, so the glide has to be cut short at the room's
        // end.
        for (const float end : {-1000.f, 1000.f}) {
            Screen::SetSize(from.x, from.y);
            CameraMovement::SetPosition(0, true);
            bool arrived = false;
            CameraMovement::Instance()->MoveCameraTo(end, 3, [&] { arrived = true; });
            RunSeconds(0.3);
            Screen::SetSize(to.x, to.y);
            RunSeconds(3);
            ASSERT_TRUE(arrived);
            // The signed gap between the view's edge and the wall: with a left width of 20, a view
            // ending at -21 gives -1. The width is read after the window has changed, as the shape
            // moves the end.
            const float edge = end < 0 ? View().min.x + BaseRoomController::RoomWidthLeft()
                                       : View().max.x - BaseRoomController::RoomWidthRight();
            EXPECT_NEAR(edge, 0, 1e-3) << from.x << "x" << from.y << " to " << to.x << "x" << to.y << ", " << end;
        }
    }
}

// A zoom on someone high up, as on the arcade's first arrival or the fairy's greeting, starts from a view taller than
// the span it may rise in: it keeps the floor's front edge where it was, with no frame below it.
TEST_F(RoomScrollingTest, AZoomOnSomeoneHighUpNeverDipsBelowTheFloor) {
    const float floor = Handle(Object::Find("ViewBottom"))->Position().y;
    Object& high = Object::Create("High");
    high.SetPosition({0, 7, 0});
    for (const bool movesWithZoom : {false, true}) {
        CameraMovement::FollowObject(high, 1.75f, 1.5f, 0.13f, movesWithZoom);
        // Looks at every frame, since a dip in the middle of the zoom could be gone by its end.
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            ASSERT_GE(View().min.y, floor - 1e-3f)
                << "frame " << frame << (movesWithZoom ? ", moving with the zoom" : "");
        }
        CameraMovement::StopFollowingObject(0.5f);
        RunSeconds(1);
    }
}

TEST_F(RoomScrollingTest, NothingMovesWhileAPopupIsOpen) {
    const Rect before = View();
    Drag(PlaceOf("GamesButton"), 0);
    RunSeconds(1);
    ASSERT_TRUE(PopupsManager::HasActivePopup());
    Drag({20, 450}, 300);
    EXPECT_EQ(View(), before);

    PopupsManager::CloseActivePopup();
    RunSeconds(1);
    // The view must move again once the popup is closed, which shows that the popup was what held
    // it.
    Drag(FREE_WALL, 100);
    EXPECT_NE(View(), before);
}

TEST_F(RoomScrollingTest, AnArrowScrollsWhileItIsHeld) {
    const float before = View().min.x;
    InputFeed::FingerDown(0, PlaceOf("RightArrow"));
    RunSeconds(0.2);
    InputFeed::FingerUp(0, PlaceOf("RightArrow"));
    RunFrames(2);
    const float after = View().min.x;
    EXPECT_GT(after, before + 1);
    RunSeconds(0.5);
    // Exact equality: after the release the view may not coast at all.
    EXPECT_EQ(View().min.x, after);
}

TEST_F(RoomScrollingTest, AHeldArrowTravelsAsFarOnASlowMachine) {
    const float home = Camera::Main()->Owner().Position().x;
    const auto travel = [&](int framesPerSecond) {
        CameraMovement::SetPosition(home, true);
        InputFeed::FingerDown(0, PlaceOf("RightArrow"));
        // This frame takes in the press before the start is measured, so both rates are timed from
        // an arrow already held.
        RunFrames();
        const float start = View().min.x;
        // A quarter of a second at either rate: 15 frames of 1/60 or 3 frames of 1/12.
        for (int frame = 0; frame < framesPerSecond / 4; ++frame) {
            WallClock::Advance(1.0 / framesPerSecond);
            App::RunFrame(1.0 / framesPerSecond);
        }
        const float moved = View().min.x - start;
        InputFeed::FingerUp(0, PlaceOf("RightArrow"));
        RunFrames(2);
        return moved;
    };
    const float smooth = travel(60);
    // Without this, an arrow that moved nothing at either rate would pass the comparison below.
    EXPECT_GT(smooth, 2);
    EXPECT_NEAR(travel(12), smooth, 0.01f);
}

TEST_F(RoomScrollingTest, AnArrowStopsWhenAnotherFingerOpensAPopup) {
    InputFeed::FingerDown(1, PlaceOf("RightArrow"));
    RunFrames(2);
    Drag(PlaceOf("GamesButton"), 0);
    ASSERT_TRUE(PopupsManager::HasActivePopup());
    // Taken only once the popup is open, because the held arrow may scroll the room until then.
    // Finger 1 is never lifted.
    const Rect before = View();
    RunSeconds(0.5);
    EXPECT_EQ(View(), before);
}

}  // namespace
}  // namespace tests
