/*
 * Runs the game in a window at about 60 frames a second. Each turn of the loop drains the window's
 * events into the engine, runs one frame with the time that really passed, draws it if the window
 * is shown, and sleeps until the next deadline. A quit request or a raised quit signal ends the
 * loop, after which a recorded failure becomes an exception.
 */
#include "app/Desktop.h"

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/RenderThread.h"
#include "engine/platform/Window.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/Renderer.h"

namespace app {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FRAME_TIME{1'000'000'000 / 60};
constexpr std::chrono::milliseconds HIDDEN_FRAME_TIME{100};

// The visitor for polled events. Each type that the event variant can hold needs an overload here,
// or std::visit does not compile.
struct EventHandler {
    void operator()(const FingerEvent& event) const {
        switch (event.kind) {
            case FingerEvent::Kind::Down: return InputFeed::FingerDown(event.finger, event.position);
            case FingerEvent::Kind::Move: return InputFeed::FingerMove(event.finger, event.position);
            case FingerEvent::Kind::Up: return InputFeed::FingerUp(event.finger, event.position);
        }
    }

    void operator()(const KeyEvent& event) const {
        // A held key repeats its press; dropping the repeats leaves one KeyDown for one press.
        if (!event.repeat) event.down ? InputFeed::KeyDown(event.key) : InputFeed::KeyUp(event.key);
    }

    void operator()(const TextEvent& event) const { InputFeed::Text(event.text); }
    void operator()(const ResizeEvent& event) const { Screen::SetSize(event.width, event.height); }
    void operator()(const FocusEvent& event) const { App::SetFocused(event.focused); }
    // Hiding the window pauses the app, but the loop goes on running frames at the slower pace.
    void operator()(const ShownEvent& event) const { App::SetPaused(!event.shown); }
    void operator()(const CloseEvent&) const { App::RequestQuit(); }
};

void SetIcon(Window& window) {
    const PictureSheet sheet = PictureSheet::Read(Content::File("app/icon.sheet"));
    // front() needs a sheet with at least one picture.
    Image icon = sheet.ReadPixels(sheet.pictures.front());
    icon.Unpremultiply();
    const auto bytes = std::as_bytes(icon.Pixels());
    window.SetIcon(icon.Width(), icon.Height(), {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

void PlayInWindow(Options options, bool fullscreen) {
    // A mistyped setting is worth hearing of before a missing display.
    Application::CheckSettings(options.settings);
    QuitSignal::Install();
    Window window({.width = options.size.x, .height = options.size.y, .fullscreen = fullscreen});
    // The window may have another size than was asked for, as in full screen, so the application
    // starts with the real one.
    options.size = window.Size();
    // Built after the window and so destroyed before it, also when something below throws.
    Application application(options);
    Screen::SetDpi(window.Dpi());
    SetIcon(window);
    Audio::OpenDevice();
    Device::OnOpenUrl().Subscribe(Device::LaunchBrowser).Detach();

    // Set one frame back so that the first frame is given about 1/60 s instead of almost nothing.
    auto frameStart = Clock::now() - FRAME_TIME;
    auto frameEnd = Clock::now();
    while (!App::IsQuitRequested() && !QuitSignal::IsRaised()) {
        while (const auto event = window.Poll()) std::visit(EventHandler(), *event);
        const auto now = Clock::now();
        // exchange hands back the previous start while storing this one, so no time is lost or
        // counted twice between frames.
        application.RunFrame(std::chrono::duration<double>(now - std::exchange(frameStart, now)).count());
        if (window.IsShown()) {
            Renderer::Draw();
            window.Present();
        }
        // Counting from the last deadline keeps the rate steady; a late frame is not made up for.
        frameEnd = std::max(frameEnd + (window.IsShown() ? FRAME_TIME : HIDDEN_FRAME_TIME), Clock::now());
        std::this_thread::sleep_until(frameEnd);
    }
    // Drawing the last frame may fail too, which ends the game as a failure in any frame before it does.
    window.Render().Wait();
    // A failed load only requests a quit, so without this check the caller would take it for a
    // normal end.
    if (application.Failure()) throw std::runtime_error(*application.Failure());
}

}  // namespace app
