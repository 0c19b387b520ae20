#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine::inline input {

/// Turns a stream of finger events into one touch list a frame.
class TouchTracker {
public:
    enum class Action { Down, Move, Up };

    struct Change {
        Action action;
        std::int64_t finger;
        Vec2 position;
    };

    void Queue(const Change& event) { waiting.push_back(event); }
    /// Forgets the waiting events and has the next frame report every touch as canceled.
    void CancelAll();
    void Advance();

    std::span<const Touch> Touches() const { return touches; }

    bool multiTouch = true;

private:
    void RetireFinished();
    /// Returns false when the event has to wait for a later frame.
    bool Apply(const Change& event);

    std::vector<Touch> touches;
    /// The device's finger for each of `touches`.
    std::vector<std::int64_t> fingers;
    std::vector<Change> waiting;
    /// The fingers whose remaining events wait for the next frame.
    std::vector<std::int64_t> heldBack;
    int nextId = 0;
    bool canceling = false;
};

}  // namespace engine::inline input
