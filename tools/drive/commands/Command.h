#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>

#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"

namespace tools::inline drive {

using Json = nlohmann::ordered_json;

/// What a command works with. It reads all its arguments before it acts, and throws to fail.
struct Call {
    Driver& driver;
    GameRun& game;
    Arguments& arguments;
    Json& answer;

    /// The next word, which must be the last.
    std::string LastWord() const {
        std::string word = arguments.Word();
        arguments.End();
        return word;
    }

    /// The optional length of time that ends the line.
    double LastSeconds(std::optional<double> fallback = {}) const {
        const double seconds = fallback ? arguments.Seconds(*fallback) : arguments.Seconds();
        arguments.End();
        return seconds;
    }
};

struct Command {
    /// One word or two.
    std::string_view name;
    void (*run)(const Call&);
};

/// What a player does: touches and keys.
std::span<const Command> PlayCommands();
/// Questions and pictures.
std::span<const Command> LookCommands();
/// `until` and `expect`.
std::span<const Command> CheckCommands();
/// What happens to the app from outside: time, the window, quitting.
std::span<const Command> HostCommands();

}  // namespace tools::inline drive
