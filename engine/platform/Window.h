#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/platform/WindowEvent.h"

namespace engine::inline platform {

class RenderThread;

/// There is no display, or no OpenGL ES 3. Its text is one line for the user.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Vivlets";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory and needs no display; gives the same pixels as a window.
    bool offscreen = false;
};

/// The one window and its OpenGL ES 3 context, which is current on its render thread: the graphics calls are made
/// there, and the rest of it is for the thread that made it. Signals are left alone.
class Window {
public:
    /// Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* Current();
    /// Differs for each window opened, so that a holder of graphics objects can tell that they died with an earlier
    /// one.
    int Serial() const;

    /// Where the graphics calls are made.
    RenderThread& Render();

    /// The next event, if one is waiting.
    std::optional<WindowEvent> Poll();
    /// Shows the frame that was drawn, once it has been.
    void Present();

    /// In pixels, of which a dense display has more than the size asked for.
    glm::ivec2 Size() const;
    /// Pixels per inch; 96 where it is not known.
    float Dpi() const;
    bool IsShown() const;
    bool IsOffscreen() const;
    bool IsFullscreen() const;

    /// Takes effect at once when offscreen; otherwise a ResizeEvent follows.
    void Resize(int width, int height);
    void SetFullscreen(bool fullscreen);
    /// `rgba` holds rows from the top, with straight alpha.
    void SetIcon(int width, int height, std::span<const std::uint8_t> rgba);

    /// Makes the window the target of drawing. On the render thread.
    void BindFramebuffer();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace engine::inline platform
