#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine::inline platform {

/// A finger, or the mouse with its left button held, which is finger 0. Each finger takes the lowest free number.
struct FingerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;
    /// In pixels from the bottom left.
    Vec2 position;
};

struct KeyEvent {
    /// As printed on the key: "A", "F1", "Escape", "Return", "Backspace", "Space", "Left".
    std::string key;
    bool down;
    bool repeat = false;
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The new size in pixels.
struct ResizeEvent {
    int width, height;
};

struct FocusEvent {
    bool focused;
};

/// The window was minimised or hidden, or came back.
struct ShownEvent {
    bool shown;
};

struct CloseEvent {};

using WindowEvent = std::variant<FingerEvent, KeyEvent, TextEvent, ResizeEvent, FocusEvent, ShownEvent, CloseEvent>;

}  // namespace engine::inline platform
