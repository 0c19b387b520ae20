/*
 * Applies queued finger events to the touch list, frame by frame, so that no phase is skipped. An
 * event that `Apply` refuses stays in `waiting`, along with the later ones of that finger. A down
 * and up queued together thus show as Began in one frame and Ended in the next, and the touch is
 * gone in the third.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace engine::inline input {

void TouchTracker::CancelAll() {
    waiting.clear();
    canceling = true;
}

void TouchTracker::Advance() {
    RetireFinished();
    const TouchPhase phase = std::exchange(canceling, false) ? TouchPhase::Canceled : TouchPhase::Stationary;
    for (Touch& touch : touches) {
        touch.phase = phase;
        touch.delta = {};
    }

    heldBack.clear();
    size_t kept = 0;
    for (const Change& event : waiting) {
        if (std::ranges::count(heldBack, event.finger) == 0) {
            if (Apply(event)) continue;
            heldBack.push_back(event.finger);
        }
        // Packs the kept events at the front in their old order; `kept` never passes the event
        // being read.
        waiting[kept++] = event;
    }
    waiting.resize(kept);
}

void TouchTracker::RetireFinished() {
    // Runs backwards so that erasing does not shift entries still to be visited; `touches` and
    // `fingers` must keep matching indices.
    for (size_t i = touches.size(); i-- > 0;) {
        if (!touches[i].IsOver()) continue;
        touches.erase(touches.begin() + std::ptrdiff_t(i));
        fingers.erase(fingers.begin() + std::ptrdiff_t(i));
    }
}

bool TouchTracker::Apply(const Change& event) {
    const auto known = std::ranges::find(fingers, event.finger);
    if (known == fingers.end()) {
        if (event.action != Action::Down) return true;
        // Without multi-touch a finger waits for one that is just leaving, and is ignored beside one that stays.
        if (!multiTouch && !touches.empty()) return !std::ranges::all_of(touches, &Touch::IsOver);
        touches.push_back({.fingerId = nextId++, .position = event.position});
        fingers.push_back(event.finger);
        return true;
    }

    Touch& touch = touches[size_t(known - fingers.begin())];
    if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
    if (event.action == Action::Down) {
        // The release was lost, as happens when a window is left with the button held.
        touch.phase = TouchPhase::Canceled;
        return false;
    }
    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    if (event.action == Action::Up) touch.phase = TouchPhase::Ended;
    // Several moves in a frame add up: from x 10 to 14 and then 12 gives a delta of 2.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    return true;
}

}  // namespace engine::inline input
