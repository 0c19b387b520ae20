/*
 * Turns the frame's touches into pointer events for the objects under them. `Dispatch` keeps one
 * `Gesture` per finger until its touch is over, and `Follow` takes it through raycast, hover,
 * press, drag and release, in that order. The targets of the press, click and drag are chosen when
 * the finger comes down and kept as handles, which `Send` checks before use.
 */
#include "engine/input/Pointers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/input/Input.h"

namespace engine::inline input {
namespace {

/// One finger, from its press to its release.
struct Gesture {
    PointerEvent event;
    /// Who is owed the up event, who may still get the click, and who gets the drag.
    Handle<Object> pressed, clickable, draggable;
    /// The objects that were sent an enter event and no exit yet.
    std::vector<Handle<Object>> entered;
};

struct State {
    std::array<std::vector<Raycaster>, 2> raycasters;
    std::vector<Gesture> gestures;
    float dragThreshold = 10;
};

template <class Handler>
bool IsListening(Handler& handler) {
    // The handler interfaces do not derive from Component, so this casts across to the other base
    // of the same object. It throws std::bad_cast if the implementer is no Component.
    return dynamic_cast<Component&>(handler).IsActiveAndEnabled();
}

template <class Handler>
bool Handles(Object& object) {
    bool found = false;
    object.ForEachComponent<Handler>([&](Handler& handler) { found = found || IsListening(handler); });
    return found;
}

/// The nearest of `object` and its ancestors that handles any of the events.
template <class... Handlers>
Object* FindTarget(Object* object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(Handle<Object> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    target->ForEachComponent<Handler>([&](Handler& handler) {
        // Checked right before the call, so a handler that an earlier one has just disabled is
        // skipped.
        if (IsListening(handler)) Guarded([&] { (handler.*method)(event); });
    });
}

// Sends the exits first, then the enters from the innermost object outwards. When a finger slides
// from one button to another in the same panel, the first button gets an exit and the second an
// enter, while the panel hears nothing because the finger is still inside it. An empty `over`
// makes everything exit.
void Hover(Gesture& gesture, Handle<Object> over) {
    std::erase_if(gesture.entered, [&](const Handle<Object>& object) {
        if (object && over && over->IsInside(*object)) return false;
        Send(object, &IPointerHoverHandler::OnPointerExit, gesture.event);
        return true;
    });
    for (Handle<Object> object = FindTarget<IPointerHoverHandler>(over); object;) {
        // Read before the enter event is sent, since its handler may move or destroy the object.
        const Handle<Object> parent = object->Parent();
        if (std::ranges::count(gesture.entered, object.Get(), &Handle<Object>::Get) == 0) {
            gesture.entered.push_back(object);
            Send(object, &IPointerHoverHandler::OnPointerEnter, gesture.event);
        }
        object = FindTarget<IPointerHoverHandler>(parent.Get());
    }
}

void Press(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    event.pressPosition = event.position;
    event.pressHit = event.hit;

    Object* const hit = event.hit.object.Get();
    gesture.pressed = FindTarget<IPointerDownHandler>(hit);
    // Only when no ancestor takes the down event does the press go to the nearest up or click
    // handler. So a down handler further up wins over a nearer click handler, which can still get
    // its click through `clickable`.
    if (!gesture.pressed) gesture.pressed = FindTarget<IPointerUpHandler, IPointerClickHandler>(hit);
    gesture.clickable = FindTarget<IPointerClickHandler>(hit);
    gesture.draggable = FindTarget<IDragHandler>(hit);
    Send(gesture.pressed, &IPointerDownHandler::OnPointerDown, event);
    Send(gesture.draggable, &IDragHandler::OnDragPossible, event);
}

void EndPress(Gesture& gesture) {
    Send(std::exchange(gesture.pressed, {}), &IPointerUpHandler::OnPointerUp, gesture.event);
}

void Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    if (!gesture.draggable || event.delta == Vec2{}) return;
    if (!event.dragging) {
        // With the default threshold of 10, a finger pressed at (100, 100) does not drag at (105,
        // 105), about 7.1 pixels away, but does at (106, 108), exactly 10 away.
        if (glm::distance(event.position, event.pressPosition) < Pointers::DragThreshold()) return;
        event.dragging = true;
        Send(gesture.draggable, &IDragHandler::OnBeginDrag, event);
        // If the press went to the dragged object itself, it stays open, and a click can still
        // follow the drag.
        if (gesture.pressed != gesture.draggable) {
            gesture.clickable = {};
            EndPress(gesture);
        }
    }
    Send(gesture.draggable, &IDragHandler::OnDrag, event);
}

void Release(Gesture& gesture, bool canceled) {
    const PointerEvent& event = gesture.event;
    // Decided before the up event goes out, because its handler may change the objects that this
    // search walks through.
    const bool clicked =
        !canceled && gesture.clickable.Get() == FindTarget<IPointerClickHandler>(event.hit.object.Get());
    EndPress(gesture);
    if (clicked) Send(gesture.clickable, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) Send(gesture.draggable, &IDragHandler::OnEndDrag, event);
    Hover(gesture, {});
}

void Follow(Gesture& gesture, const Touch& touch) {
    gesture.event.position = touch.position;
    gesture.event.delta = touch.delta;
    gesture.event.hit = Pointers::Raycast(touch.position);

    // Hover comes before the press, so an object gets its enter event before its down event.
    Hover(gesture, gesture.event.hit.object);
    if (touch.phase == TouchPhase::Began) Press(gesture);
    Drag(gesture);
    if (touch.IsOver()) Release(gesture, touch.phase == TouchPhase::Canceled);
}

}  // namespace

void Pointers::AddRaycaster(RaycastLayer layer, Raycaster raycaster) {
    Global<State>().raycasters[size_t(layer)].push_back(std::move(raycaster));
}

PointerHit Pointers::Raycast(Vec2 screenPoint) {
    const PointerHit hit = Raycast(screenPoint, RaycastLayer::UI);
    // A miss returns the world layer's answer and not an empty hit, which keeps any world point it
    // carries.
    return hit ? hit : Raycast(screenPoint, RaycastLayer::World);
}

PointerHit Pointers::Raycast(Vec2 screenPoint, RaycastLayer layer) {
    PointerHit hit;
    for (const Raycaster& raycaster : Global<State>().raycasters[size_t(layer)]) {
        hit = raycaster(screenPoint);
        if (hit) break;
    }
    return hit;
}

float Pointers::DragThreshold() {
    return Global<State>().dragThreshold;
}
void Pointers::SetDragThreshold(float pixels) {
    Global<State>().dragThreshold = pixels;
}

void Pointers::Dispatch() {
    std::vector<Gesture>& gestures = Global<State>().gestures;
    for (const Touch& touch : Input::Touches()) {
        auto gesture = std::ranges::find(gestures, touch.fingerId, [](const Gesture& g) { return g.event.fingerId; });
        if (gesture == gestures.end()) {
            gesture = gestures.emplace(gestures.end());
            gesture->event.fingerId = touch.fingerId;
        }
        Follow(*gesture, touch);
        if (touch.IsOver()) gestures.erase(gesture);
    }
}

}  // namespace engine::inline input
