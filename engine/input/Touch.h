#pragma once

#include "engine/core/Math.h"

namespace engine::inline input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse, while its button is held) as seen in one frame.
struct Touch {
    /// Stays the same while the finger is down and is never given to a later touch.
    int fingerId = 0;
    /// In screen pixels from the bottom left.
    Vec2 position{};
    /// The movement since the previous frame.
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;

    /// True in the last frame in which the touch is listed.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine::inline input
