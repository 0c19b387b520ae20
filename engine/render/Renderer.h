#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine::inline render {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Graphics memory held for pictures and glyphs.
    float textureMb = 0;
};

/// Draws frames into the open Window. Until the first one, nothing here needs a window or reads a pixel.
class Renderer {
public:
    /// Adds a pass that is drawn over the camera's view, in screen pixels from the bottom left. Passes go by rising
    /// `order`. For start-up hooks: it stays until the app ends.
    static void AddOverlay(std::function<void(DrawList&)> draw, int order = 0);

    /// Records one frame of Screen's size, the main camera's view then the overlays, and hands it to the window's
    /// render thread to draw. Window::Present() shows it. Waits only while the frame before is still being drawn.
    static void Draw();
    /// Waits until what was submitted has been drawn.
    static void Finish();
    /// Draws a frame and reads it back, once it has been drawn.
    static Image Screenshot();

    /// Of the last frame drawn.
    static RenderStats Stats();
};

}  // namespace engine::inline render
