/*
 * Prints each message to standard error on the calling thread, then raises it to listeners on the
 * main thread, directly or through a posted call. Exceptions caught by `Guarded` arrive here too.
 * Listeners themselves run under `Guarded`, so one that throws logs again and re-enters the
 * announcement.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Global.h"
#include "engine/core/TypeName.h"

namespace engine::inline core {
namespace {

/// A listener that logs about every line it hears would otherwise never stop.
constexpr int MAX_NESTING = 4;

struct State {
    Event<const LogMessage&> onMessage;
    int nesting = 0;
};

void Print(const LogMessage& message) {
    // Indexed by the value of `LogType`, so the order must match the enum: `Warning` is 2 and
    // picks "warning: ".
    static constexpr std::array PREFIXES = {"error: ", "assertion: ", "warning: ", "", "exception: "};
    std::string line = PREFIXES.at(static_cast<size_t>(message.type)) + message.text;
    if (!message.stack.empty()) line += " (in " + message.stack + ")";
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void Announce(const LogMessage& message) {
    State& state = Global<State>();
    // Raises nest up to four deep; a line logged from within the fourth is printed but reaches no
    // listener.
    if (state.nesting >= MAX_NESTING) return;
    ++state.nesting;
    state.onMessage.Raise(message);
    --state.nesting;
}

}  // namespace

void Log::Write(LogMessage message) {
    Print(message);
    if (App::IsMainThread()) {
        Announce(message);
    } else {
        App::Post([message = std::move(message)] { Announce(message); });
    }
}

Event<const LogMessage&>& Log::OnMessage() {
    return Global<State>().onMessage;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args) {
    Write({.text = fmt::vformat(format, args), .type = type});
}

void LogCurrentException(const Component* source) {
    LogMessage message{.text = "Unknown exception", .type = LogType::Exception};
    if (source) message.stack = TypeName(typeid(*source)) + " of " + source->Owner().Path();
    try {
        // Rethrows the exception in flight to learn its type, so this must run inside a catch
        // handler; anywhere else a bare `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        message.text = error.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the text above stands
    }
    Log::Write(std::move(message));
}

}  // namespace engine::inline core
