#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "tools/drive/RunOptions.h"

namespace tools::inline drive {

/// The game on virtual time. It opens no window until something is drawn.
class GameRun {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// The nearest number of frames to a length of time.
    static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / FRAME)); }

    /// Starts the game. Throws if it cannot.
    explicit GameRun(RunOptions options);

    /// Ends the game as closing its window does.
    void Quit();
    /// Quits, and starts again on the same data folder with the wall clock moved on by `secondsAway`.
    void Restart(double secondsAway);
    bool IsRunning() const { return application.has_value(); }

    /// Runs one frame at once; none after the game has asked to quit.
    void Step();
    /// Before each frame, file tasks and loopback requests get the time to finish, so that every run is the same.
    void RunFrames(int count);
    void Wait(double seconds) { RunFrames(FramesIn(seconds)); }
    /// Runs until `holds` does, and tells whether that came about within `seconds`.
    bool RunUntil(const std::function<bool()>& holds, double seconds);

    /// Sends the app to the background, or brings it back.
    void SetPaused(bool paused);

    /// Makes drawing possible.
    void OpenWindow();
    Image Screenshot();

    const RunOptions& Options() const { return options; }
    /// What was logged as an error or exception, over all restarts.
    const std::vector<std::string>& Errors() const { return errors; }
    /// Forgets the errors that contain `text`, and counts them.
    size_t ForgetErrors(std::string_view text);

    /// The sounds that have started, for the caller to clear.
    std::vector<std::string>& StartedSounds();

    /// Raised after each frame.
    Event<> OnFrame;

private:
    void Start();

    RunOptions options;
    std::vector<std::string> errors;
    std::vector<std::string> startedSounds;
    Subscription logListener;
    std::optional<Window> window;  ///< Outlives the application, whose textures live in it.
    std::optional<app::Application> application;
};

}  // namespace tools::inline drive
