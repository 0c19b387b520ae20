/*
 * Drives the application frame by frame with a fixed time step. Frames pass through Step, which
 * turns a failure of the application into a failure of the run and then raises OnFrame. Start
 * listens to the log before it builds the application, so that errors during startup are collected
 * too. The lists of errors and sounds belong to the run and not to the application, and so they
 * survive a restart.
 */
#include "tools/drive/GameRun.h"

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PendingWork.h"
#include "engine/render/Renderer.h"

namespace tools::inline drive {

GameRun::GameRun(RunOptions runOptions) : options(std::move(runOptions)) {
    Start();
}

void GameRun::Quit() {
    application.reset();
    window.reset();
}

void GameRun::Restart(double secondsAway) {
    // Clock and size are read before Quit, while the old run still stands, and reach the new one
    // through `options`.
    options.clock = WallClock::Now().AddSeconds(secondsAway);
    options.size = Screen::Size();
    // The same dice again would make the new run an echo of the old.
    ++options.seed;
    Quit();
    Start();
}

void GameRun::Step() {
    if (App::IsQuitRequested()) return;
    application->RunFrame(FRAME);
    if (application->Failure()) Fail("{}", *application->Failure());
    OnFrame.Raise();
}

void GameRun::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        PendingWork::Settle();
        Step();
    }
}

bool GameRun::RunUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is asked before each frame and once more after the last: 0.05 seconds allow 3
    // frames and up to 4 questions, and 0 seconds ask once without running any. After a quit
    // request Step does nothing, but the count still falls, so the wait ends.
    for (int framesLeft = FramesIn(seconds); !holds(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrames(1);
    }
    return true;
}

void GameRun::SetPaused(bool paused) {
    // The two calls nest: focus goes before the pause begins and returns after it has ended.
    if (paused) App::SetFocused(false);
    App::SetPaused(paused);
    if (!paused) App::SetFocused(true);
}

void GameRun::OpenWindow() {
    const glm::ivec2 size = Screen::Size();
    if (!window) window.emplace(WindowOptions{.width = size.x, .height = size.y, .offscreen = true});
}

Image GameRun::Screenshot() {
    OpenWindow();
    return Renderer::Screenshot();
}

size_t GameRun::ForgetErrors(std::string_view text) {
    return std::erase_if(errors, [&](const std::string& error) { return Strings::Contains(error, text); });
}

std::vector<std::string>& GameRun::StartedSounds() {
    // Newly started sounds join those that the caller has not cleared yet.
    std::ranges::move(Audio::TakeStarted(), std::back_inserter(startedSounds));
    return startedSounds;
}

void GameRun::Start() {
    if (!options.clock) options.clock = WallClock::Now();
    logListener = Log::OnMessage().Subscribe([this](const LogMessage& message) {
        if (!message.IsFailure()) return;
        errors.push_back(message.stack.empty() ? message.text : fmt::format("{} ({})", message.text, message.stack));
    });
    application.emplace(options);
    // One frame runs before the constructor or Restart returns; after a restart, subscribers of
    // OnFrame hear of it as well.
    RunFrames(1);
}

}  // namespace tools::inline drive
