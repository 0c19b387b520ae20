#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/Event.h"

namespace engine::inline core {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    std::string text;
    /// Where it happened, if known: for an exception, the component and its object's path.
    std::string stack;
    LogType type = LogType::Log;

    bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

/// Lines go to standard error at once, from any thread, and reach listeners on the main thread.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Log, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Error, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Exception(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogType::Exception, format, fmt::make_format_args(args...));
    }

    static void Write(LogMessage message);

    /// A listener may itself log.
    static Event<const LogMessage&>& OnMessage();

private:
    static void Format(LogType type, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine::inline core
