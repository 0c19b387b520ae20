#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine::inline core {

/// The surface that the game is shown on, in pixels from the bottom left. The host keeps it up to date.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }
    static Rect Bounds() { return {Vec2(0), Size()}; }
    static float Dpi();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static Event<>& OnResized();
};

}  // namespace engine::inline core
