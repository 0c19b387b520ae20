/*
 * Opens an SDL window with an OpenGL ES 3 context, hands the context to a RenderThread, and turns
 * SDL's events into WindowEvents. Window's methods work through Native, which owns the SDL and
 * graphics objects. Events and sizes are handled on the thread that opened the window, while
 * graphics calls are posted to the render thread and run in order. An offscreen window takes the
 * same path, but draws into a framebuffer whose size is tracked here.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/platform/RenderThread.h"

namespace engine::inline platform {
namespace {

constexpr float USUAL_DPI = 96;
constexpr glm::ivec2 SMALLEST_SIZE{320, 240};
/// Stands for the mouse among the fingers of real touch devices.
constexpr std::pair<SDL_TouchID, SDL_FingerID> MOUSE{SDL_MOUSE_TOUCHID, 0};

// Set once a window has opened completely, so a failed attempt leaves it as it was.
Window* current = nullptr;
int windowsOpened = 0;

}  // namespace

// Window's constructor makes this before anything can fail, so when a later step throws, the
// destructor still releases whatever was reached.
struct Window::Native {
    ~Native() {
        // Runs what is still posted, with the context still there.
        render.reset();
        // The context, the window and the video subsystem go in the reverse of the order they were
        // made in, once the render thread has let go of the context.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void StartVideo();
    void Open(const WindowOptions& options);
    void AllocateFramebuffer(glm::ivec2 size);
    glm::ivec2 Size() const;
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> Translate(const SDL_WindowEvent& event);
    std::optional<WindowEvent> Mouse(FingerEvent::Kind kind, int x, int y);
    std::optional<WindowEvent> Finger(FingerEvent::Kind kind, std::pair<SDL_TouchID, SDL_FingerID> id, Vec2 fraction);

    // Counts from 1. An attempt that fails uses up a number too.
    int serial = ++windowsOpened;
    bool offscreen = false;
    bool videoStarted = false;
    // The state last reported. It starts as true, so SDL's first "shown" event is not passed on as
    // a change.
    bool shown = true;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RenderThread> render;
    // Written on the render thread while Open() waits, and read on the window's own thread
    // afterwards.
    GLint largestRenderbuffer = 0;
    /// The number given to each finger that is down.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;

    // An offscreen surface cannot be resized, so an offscreen window draws into a framebuffer of its own.
    GLuint framebuffer = 0, colorBuffer = 0, stencilBuffer = 0;
    // The size last asked for, kept on the window's own thread so that Size() need not wait for
    // the render thread.
    glm::ivec2 framebufferSize{0, 0};
};

void Window::Native::StartVideo() {
    // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With these two, a touch does not arrive a second time as a mouse event, nor a click as a
    // touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a click in it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without this folder there is no Wayland, and merely trying it prints a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    // The override priority wins over an SDL_VIDEODRIVER set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Lets a window opened later in the same process choose its driver afresh.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen && !videoStarted) throw WindowError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));

    // Without a display SDL may fall back on a driver that shows nothing, and report success.
    const std::string_view driver = videoStarted ? SDL_GetCurrentVideoDriver() : "dummy";
    if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        // When no driver started at all, SDL knows why (a refused connection, a missing library).
        const std::string reason = videoStarted ? fmt::format("only the {} driver started", driver) : SDL_GetError();
        throw WindowError(fmt::format("no display could be opened ({}): check DISPLAY or WAYLAND_DISPLAY", reason));
    }
}

void Window::Native::Open(const WindowOptions& options) {
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The offscreen SDL window is there just to carry the context; the size asked for goes to the
    // framebuffer below.
    const glm::ivec2 size = offscreen ? glm::ivec2(1, 1) : glm::ivec2(options.width, options.height);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // If there is no window, the context stays null as well, so the next line reports either
    // failure.
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw WindowError(fmt::format("OpenGL ES 3 is needed, but is not available: {}", SDL_GetError()));

    // The context moves to the render thread, where every graphics call is made from now on.
    SDL_GL_MakeCurrent(window, nullptr);
    render = std::make_unique<RenderThread>(
        [this] {
            if (SDL_GL_MakeCurrent(window, context) != 0)
                throw WindowError(fmt::format("cannot draw on the render thread: {}", SDL_GetError()));
        },
        [this] {
            SDL_GL_MakeCurrent(window, nullptr);
            // SDL keeps state for each thread that calls it, and frees it by itself only on threads that it started.
            SDL_TLSCleanup();
        });
    // Call() waits, so the limit is known before AllocateFramebuffer() checks against it. If the
    // thread could not take the context, its WindowError is thrown here, out of Window's
    // constructor.
    render->Call([&] {
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largestRenderbuffer);
        if (offscreen) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &colorBuffer);
            glGenRenderbuffers(1, &stencilBuffer);
        } else {
            // Needs the current context, hence its place here. Swaps then wait for the display's
            // refresh.
            SDL_GL_SetSwapInterval(1);
        }
    });
    if (offscreen) {
        AllocateFramebuffer({options.width, options.height});
    } else {
        // The limit never exceeds the size asked for: a window of 200x600 gets a minimum of
        // 200x240.
        SDL_SetWindowMinimumSize(window, std::min(size.x, SMALLEST_SIZE.x), std::min(size.y, SMALLEST_SIZE.y));
    }
}

void Window::Native::AllocateFramebuffer(glm::ivec2 size) {
    // Checked before posting, so that the error reaches the caller at once and the old size stays
    // in force.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largestRenderbuffer)
        throw WindowError(fmt::format("cannot draw at a size of {}x{}", size.x, size.y));
    framebufferSize = size;
    // Runs ahead of any drawing posted later, which therefore finds the new size. The buffers keep
    // their names and get new storage.
    render->Post([this, size] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(stencilBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    });
}

glm::ivec2 Window::Native::Size() const {
    glm::ivec2 size = framebufferSize;
    if (!offscreen) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

std::optional<WindowEvent> Window::Native::Translate(const SDL_Event& event) {
    using enum FingerEvent::Kind;
    const auto touch = [&](FingerEvent::Kind kind) -> std::optional<WindowEvent> {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // A touch pad reports its fingers too, but it moves the mouse.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        return Finger(kind, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
    };
    switch (event.type) {
        case SDL_QUIT: return CloseEvent{};
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, as the mouse plays a single finger.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return Mouse(Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return touch(Down);
        case SDL_FINGERMOTION: return touch(Move);
        case SDL_FINGERUP: return touch(Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Window::Native::Translate(const SDL_WindowEvent& event) {
    const auto show = [&](bool now) -> std::optional<WindowEvent> {
        // Passes on changes alone: when a window is minimized and then hidden, one ShownEvent
        // results.
        if (std::exchange(shown, now) == now) return std::nullopt;
        return ShownEvent{now};
    };
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{Size().x, Size().y};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return show(false);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return show(true);
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Window::Native::Mouse(FingerEvent::Kind kind, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Mouse positions come in window units, which may be larger than pixels. As a fraction they
    // take the same path as touches: x = 320 in a window 1280 wide is 0.25, or pixel 640 of 2560.
    return Finger(kind, MOUSE, Vec2(x, y) / Vec2(size));
}

std::optional<WindowEvent> Window::Native::Finger(FingerEvent::Kind kind, std::pair<SDL_TouchID, SDL_FingerID> id,
                                                  Vec2 fraction) {
    if (kind == FingerEvent::Kind::Down) {
        // Takes the lowest free number: with 0 and 1 down, lifting 0 gives the next finger 0
        // again.
        int number = 0;
        while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == number; })) ++number;
        // A second Down of a finger that is already down is dropped.
        if (!fingers.emplace(id, number).second) return std::nullopt;
    }
    const auto found = fingers.find(id);
    // Drops moves and releases that had no Down, such as the mouse moving with its button up.
    if (found == fingers.end()) return std::nullopt;
    // SDL measures from the top and the event from the bottom: a fraction of 0.25 in 720 pixels
    // becomes y = 540.
    FingerEvent event{kind, found->second, Vec2(fraction.x, 1 - fraction.y) * Vec2(Size())};
    // The event has its number already; erasing sooner would leave `found` dangling.
    if (kind == FingerEvent::Kind::Up) fingers.erase(found);
    return event;
}

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>()) {
    if (current) throw WindowError("a window is open already");
    native->offscreen = options.offscreen;
    native->StartVideo();
    native->Open(options);
    current = this;
}

Window::~Window() {
    // Members are destroyed after this body, so Current() is already null while the render thread
    // runs its last commands.
    current = nullptr;
}

Window* Window::Current() {
    return current;
}

RenderThread& Window::Render() {
    return *native->render;
}

int Window::Serial() const {
    return native->serial;
}

std::optional<WindowEvent> Window::Poll() {
    // Events with no translation are skipped rather than ending the search, so an empty answer
    // means that SDL's queue is drained.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = native->Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::Present() {
    // The bare pointer stays valid, because Native's destructor runs all posted commands before it
    // frees anything. A wait for the refresh holds up the render thread, not the caller.
    native->render->Post([native = native.get()] {
        if (native->offscreen) {
            glFlush();
        } else {
            SDL_GL_SwapWindow(native->window);
        }
    });
}

glm::ivec2 Window::Size() const {
    return native->Size();
}

float Window::Dpi() const {
    float dpi = 0;
    const bool known =
        !native->offscreen && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native->window), &dpi, nullptr, nullptr) == 0;
    // Covers both a failed query and one that succeeds with zero.
    return known && dpi > 0 ? dpi : USUAL_DPI;
}

bool Window::IsShown() const {
    return native->shown;
}

bool Window::IsOffscreen() const {
    return native->offscreen;
}

bool Window::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test finds that mode too.
    return (SDL_GetWindowFlags(native->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Resize(int width, int height) {
    if (native->offscreen) {
        // Throws WindowError for a side below 1 or above the renderbuffer limit.
        native->AllocateFramebuffer({width, height});
    } else {
        SDL_SetWindowSize(native->window, width, height);
    }
}

void Window::SetFullscreen(bool fullscreen) {
    if (!native->offscreen) SDL_SetWindowFullscreen(native->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(int width, int height, std::span<const std::uint8_t> rgba) {
    // Four bytes a pixel: an icon of 32x32 needs 4096. The surface below reads that many without
    // checking.
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("the icon's pixels do not match its size");
    // The surface borrows the caller's pixels, and SDL copies them when the icon is set, so
    // freeing the surface afterwards leaves both intact. The cast is there because SDL takes a
    // pointer to non-const.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native->window, icon);
    SDL_FreeSurface(icon);
}

void Window::BindFramebuffer() {
    // On screen this is 0, which is the window's own framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, native->framebuffer);
}

}  // namespace engine::inline platform
