/*
 * Checks which object receives pointer events, and in what order. Two fake raycasters stand in for
 * the UI and the world and decide by x alone what lies under the finger. Stroke feeds a finger's
 * path, runs frames and hands back what the recorders wrote to the fixture's shared log, so one
 * string shows receivers, events and order together. Recorders have to be attached through Add,
 * which gives them that log before an event can arrive.
 */
#include "engine/input/Pointers.h"

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputModule.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

struct Recorder : Component {
    void Note(std::string_view what) { *log += fmt::format("{}:{} ", Owner().Name(), what); }

    std::string* log = nullptr;
};

struct PressRecorder final : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent& event) override {
        Note("down");
        touched = event.hit.worldPosition;
    }
    void OnPointerUp(const PointerEvent&) override {
        // Written before the hook runs, so the log keeps the event even if the hook throws or
        // destroys the object.
        Note("up");
        if (onUp) onUp();
    }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

    Vec3 touched{};
    std::function<void()> onUp;
};

struct DragRecorder final : Recorder, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct HoverRecorder final : Recorder, IPointerHoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

/// The screen is three strips, each 100 wide: a button's icon and the list behind it in the UI, then a toy.
class PointersTest : public AppTest {
protected:
    PointersTest() {
        StartInputModule();
        // This raycaster answers for every position, also under the UI strips, and is added first;
        // the UI must still win wherever it hits. Dividing by 100 makes world positions differ
        // from screen ones: (250, 50) becomes (2.5, 0.5, 3).
        Pointers::AddRaycaster(RaycastLayer::World, [this](Vec2 p) { return PointerHit{toy, {p / 100.f, 3}}; });
        Pointers::AddRaycaster(RaycastLayer::UI, [this](Vec2 p) {
            return p.x < 200 ? PointerHit{p.x < 100 ? icon : list, {p, 0}} : PointerHit{};
        });
    }

    template <class T>
    T& Add(Object* object) {
        T& recorder = object->AddComponent<T>();
        recorder.log = &log;
        return recorder;
    }

    /// What is sent when a finger comes down at the first x, and lifts at the last.
    std::string Stroke(std::initializer_list<float> xs) {
        InputFeed::FingerDown(0, {*xs.begin(), 50});
        for (const float x : xs) {
            InputFeed::FingerMove(0, {x, 50});
            // Each point gets two frames, the second without movement. Drags are logged once for a
            // point, which shows that a resting finger sends none.
            RunFrames(2);
        }
        InputFeed::FingerUp(0, {*std::rbegin(xs), 50});
        RunFrames(2);
        // Empties the log as it returns it, so the next stroke starts from nothing.
        return std::exchange(log, {});
    }

    std::string log;
    // Each handle is the parent of the next, down to the icon, so the order of declaration
    // matters. The icon never gets a recorder: what hits it has to climb to the button or the
    // list.
    Handle<Object> list = Object::Create("list");
    Handle<Object> button = Object::Create("button", list);
    Handle<Object> icon = Object::Create("icon", button);
    Handle<Object> toy = Object::Create("toy");
};

TEST_F(PointersTest, PressesGoToTheNearestEnabledHandlerAndTheUIHidesTheWorld) {
    PressRecorder& onButton = Add<PressRecorder>(button);
    PressRecorder& onToy = Add<PressRecorder>(toy);
    EXPECT_EQ(Stroke({10, 90}), "button:down button:up button:click ");
    // The finger lifts over the toy, so the button still gets its up but no click, and the toy
    // hears nothing of a press that began elsewhere.
    EXPECT_EQ(Stroke({10, 250}), "button:down button:up ");
    // The list has no handler yet, but as part of the UI it still keeps the press from the toy
    // behind it.
    EXPECT_EQ(Stroke({150}), "");
    EXPECT_EQ(Stroke({250}), "toy:down toy:up toy:click ");
    EXPECT_EQ(onToy.touched, Vec3(2.5f, 0.5f, 3));

    Add<PressRecorder>(list);
    onButton.SetEnabled(false);
    EXPECT_EQ(Stroke({10}), "list:down list:up list:click ");
}

TEST_F(PointersTest, ADragPastTheThresholdTakesThePressFromAButton) {
    Add<PressRecorder>(button);
    Add<DragRecorder>(list);
    Pointers::SetDragThreshold(20);
    // A way of 19 stays below the threshold and remains a click. In the next stroke exactly 20 is
    // enough: the list begins to drag, the button is released without a click, and going back to
    // 10 doesn't return the press.
    EXPECT_EQ(Stroke({10, 29}), "button:down button:up button:click ");
    EXPECT_EQ(Stroke({10, 30, 10}), "button:down list:begin button:up list:drag list:drag list:end ");

    Add<DragRecorder>(button);
    // Now the button handles both the press and the drag, so nothing is taken from it and the
    // click survives the drag.
    EXPECT_EQ(Stroke({10, 50}), "button:down button:begin button:drag button:up button:click button:end ");
}

TEST_F(PointersTest, AnAncestorStaysEnteredWhileTheFingerIsOverAnyOfIt) {
    for (Object* object : {list, button, toy}) Add<HoverRecorder>(object);
    // At 150 the finger leaves the button but is still on its parent, so only the button exits.
    // Lifting the finger also exits what it was over.
    EXPECT_EQ(Stroke({10, 150, 250}), "button:enter list:enter button:exit list:exit toy:enter toy:exit ");
}

TEST_F(PointersTest, APauseEndsThePressWithoutAClickButLaterTapsArrive) {
    Add<PressRecorder>(button);
    InputFeed::FingerDown(0, {10, 50});
    RunFrames(1);
    App::SetPaused(true);
    RunFrames(1);
    EXPECT_EQ(std::exchange(log, {}), "button:down button:up ");
    // No call here resumes the app or lifts the first finger, and still the new tap must arrive
    // whole.
    EXPECT_EQ(Stroke({10}), "button:down button:up button:click ");
}

TEST_F(PointersTest, AHandlerMayThrowOrDestroyItsObject) {
    PressRecorder& recorder = Add<PressRecorder>(button);
    recorder.onUp = [] { throw std::runtime_error("stuck"); };
    EXPECT_EQ(Stroke({10}), "button:down button:up button:click ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("stuck")));

    // Destroying the list takes the button and its recorder along in the middle of the release, so
    // no click may follow. The reference to the recorder must not be used after this stroke.
    recorder.onUp = [this] { list->DestroyNow(); };
    EXPECT_EQ(Stroke({10}), "button:down button:up ");
}

}  // namespace
}  // namespace tests
