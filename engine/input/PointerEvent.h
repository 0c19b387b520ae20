#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::inline input {

/// What lies under a point of the screen.
struct PointerHit {
    /// Empty when there is nothing.
    Handle<Object> object;
    /// The point in the world of the hit object; for UI that is the screen pixel. On a miss, the world point under
    /// the pointer, if there is a camera to tell.
    Vec3 worldPosition{};

    explicit operator bool() const { return static_cast<bool>(object); }
};

/// One finger's state, as handed to the handlers below. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{};
    /// The movement since the previous frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// What is under the finger now, and what was when it came down.
    PointerHit hit;
    PointerHit pressHit;
    bool dragging = false;
};

// An event goes to the hit object or, failing that, to its nearest ancestor that has an enabled component with the
// interface; there, to every such component.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when the press ends, wherever the finger is by then: it lifts, is canceled, or starts to drag another object.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told, after the up event, when a finger comes down and lifts on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told when a finger comes to be over the object or any descendant, and when it no longer is.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once the finger is `Pointers::DragThreshold()` away from where it came down. If the press went to
/// another object (a button in a list), that press ends there, without a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A finger came down that may go on to drag this object.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Called in every frame of the drag in which the finger moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::inline input
