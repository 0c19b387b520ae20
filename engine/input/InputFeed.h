#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::inline input {

/// Where the window, or a test, reports what the player does. Events take effect in the next frame; those that would
/// hide each other (a press and its release) are spread over several. Positions are pixels from the bottom left.
class InputFeed {
public:
    /// The device's own name for a finger: any number that tells it from the others that are down.
    using Finger = std::int64_t;

    static void FingerDown(Finger finger, Vec2 position);
    /// Ignored for a finger that is not down, so mouse motion can be passed on unfiltered.
    static void FingerMove(Finger finger, Vec2 position);
    static void FingerUp(Finger finger, Vec2 position);
    /// Ends every touch without a click, and releases every key.
    static void CancelAll();

    static void KeyDown(std::string_view key);
    static void KeyUp(std::string_view key);
    static void Text(std::string_view utf8);

    /// Turns the waiting events into this frame's `Input`. Called by the module once a frame.
    static void Advance();
};

}  // namespace engine::inline input
