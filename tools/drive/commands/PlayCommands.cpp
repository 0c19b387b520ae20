/*
 * Turns the words of a typed command into touches, text and key presses for a running game. The
 * table at the end pairs a name with a handler, and a handler takes its arguments from the `Call`
 * in the order they are read before passing them on.
 */
#include <nlohmann/json.hpp>

#include "engine/input/InputFeed.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Targets.h"
#include "tools/drive/commands/Command.h"

namespace tools::inline drive {

namespace {

// The end check follows the read, so callers must have taken every other argument first.
int LastFinger(const Call& call) {
    const int finger = call.arguments.Integer(0);
    call.arguments.End();
    return finger;
}

void Tap(const Call& call) {
    call.driver.hand.Tap(ResolveTouch(call.LastWord()));
}

void Drag(const Call& call) {
    // Each word is read in its own statement, because C++ leaves the evaluation order of function
    // arguments open and the two points could trade places.
    const Vec2 from = ResolveTouch(call.arguments.Word());
    const Vec2 to = ResolveTouch(call.arguments.Word());
    call.driver.hand.Drag(from, to, call.LastSeconds(Hand::DRAG_SECONDS));
}

void Swipe(const Call& call) {
    const Vec2 from = ResolveTouch(call.arguments.Word());
    const Vec2 to = ResolveTarget(call.arguments.Word());
    call.driver.hand.Swipe(from, to, call.LastSeconds(0.15));
}

void Down(const Call& call) {
    const Vec2 point = ResolveTouch(call.arguments.Word());
    call.driver.hand.Down(point, LastFinger(call));
}

void Move(const Call& call) {
    const Vec2 point = ResolveTarget(call.arguments.Word());
    const double seconds = call.arguments.Seconds(0.3);
    call.driver.hand.Move(point, seconds, LastFinger(call));
}

void Up(const Call& call) {
    call.driver.hand.Up(LastFinger(call));
}

void ReachFor(const Call& call) {
    Reach(call.game, call.driver.hand, Selector(call.LastWord()).First());
}

void Type(const Call& call) {
    InputFeed::Text(call.arguments.Text());
    call.game.RunFrames(1);
}

void Key(const Call& call) {
    const std::string name = call.arguments.Text();
    InputFeed::KeyDown(name);
    // A frame runs between press and release, so the game gets one with the key held.
    call.game.RunFrames(1);
    InputFeed::KeyUp(name);
    call.game.RunFrames(1);
}

void MonkeyAbout(const Call& call) {
    call.answer["scenes"] = call.driver.monkey.Play(call.LastSeconds());
}

}  // namespace

std::span<const Command> PlayCommands() {
    // Static, since the returned span only points at the table.
    static constexpr Command COMMANDS[] = {
        {"tap", Tap}, {"drag", Drag},      {"swipe", Swipe}, {"down", Down}, {"move", Move},
        {"up", Up},   {"reach", ReachFor}, {"type", Type},   {"key", Key},   {"monkey", MonkeyAbout},
    };
    return COMMANDS;
}

}  // namespace tools::inline drive
