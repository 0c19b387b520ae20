/*
 * Acts on the app from outside: lets time pass, moves the clock, pauses, resizes, opens links,
 * restarts and quits. Pausing, resizing and links each run one frame afterwards, so the next
 * command meets the game after it has had a frame to respond.
 */
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "tools/drive/commands/Command.h"

namespace tools::inline drive {

namespace {

void Wait(const Call& call) {
    call.game.Wait(call.LastSeconds());
}

void Skip(const Call& call) {
    const double seconds = call.arguments.Number();
    // Comes first, so that a line with surplus words does not move the clock.
    call.arguments.End();
    WallClock::Skip(TimeSpan::FromSeconds(seconds));
}

template <bool PAUSED>
void Pause(const Call& call) {
    call.arguments.End();
    call.game.SetPaused(PAUSED);
    call.game.RunFrames(1);
}

void Resize(const Call& call) {
    const glm::ivec2 size = app::ParseSize(call.LastWord());
    Screen::SetSize(size.x, size.y);
    call.game.RunFrames(1);
}

void Link(const Call& call) {
    App::OpenLink(call.arguments.Text());
    call.game.RunFrames(1);
}

void Restart(const Call& call) {
    call.game.Restart(call.LastSeconds(0));
    // Whatever the hand still held belonged to the run that has just ended.
    call.driver.hand.Forget();
}

void Quit(const Call& call) {
    call.arguments.End();
    // Set before quitting, so it is already true while `Quit` runs.
    call.driver.dismissed = true;
    call.game.Quit();
}

}  // namespace

std::span<const Command> HostCommands() {
    static constexpr Command COMMANDS[] = {
        {"wait", Wait},     {"skip", Skip}, {"pause", Pause<true>}, {"resume", Pause<false>},
        {"resize", Resize}, {"link", Link}, {"restart", Restart},   {"quit", Quit},
    };
    return COMMANDS;
}

}  // namespace tools::inline drive
