#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Touch.h"

namespace engine::inline input {

/// What the player does in this frame. It changes once a frame, before any component ticks.
class Input {
public:
    /// Every finger on the screen, oldest first. A touch is Began for one frame and Ended or Canceled for a later one.
    /// Pausing the app cancels all touches; since nothing ticks meanwhile, components just find them gone.
    static std::span<const Touch> Touches();
    /// The touch with that id, or null when it is no longer listed.
    static const Touch* FindTouch(int fingerId);

    /// The primary pointer is the finger that came down on an untouched screen.
    static bool PrimaryWentDown();
    static bool PrimaryWentUp();
    /// Where the primary pointer is, or was last.
    static Vec2 PrimaryPosition();

    /// While off, a finger that comes down beside another is ignored until it lifts. On by default.
    static void SetMultiTouch(bool enabled);

    /// Keys go by their names, in any case: "A", "Space", "Escape", "Return", "Backspace", "Left", "F1".
    static bool KeyWentDown(std::string_view key);
    static bool KeyIsHeld(std::string_view key);
    static bool KeyWentUp(std::string_view key);
    /// The UTF-8 text typed since the previous frame.
    static const std::string& TypedText();
};

}  // namespace engine::inline input
