#pragma once

#include <iosfwd>

#include "tools/drive/GameRun.h"
#include "tools/drive/Hand.h"
#include "tools/drive/Monkey.h"
#include "tools/services/LocalServices.h"

namespace tools::inline drive {

struct Answer {
    /// One line of JSON.
    std::string json;
    /// Why the command failed, if it did.
    std::optional<std::string> error;
};

/// A run of the game that is played by commands.
class Driver {
public:
    explicit Driver(RunOptions options, const LocalServices* services = nullptr)
        : services(services), game(std::move(options)) {}

    /// Carries out one command. A failure is an answer, not an exception.
    Answer Execute(std::string_view line);

    /// Answers every line until `quit` or the end, then quits. With a `scriptName` it stops at the first failure and
    /// returns it, with its place.
    std::optional<std::string> Play(std::istream& lines, std::ostream& answers, std::string_view scriptName = {});

    /// The stand-in web services that the game talks to, if any.
    const LocalServices* services;
    /// Set by `quit`. A game that quits by itself leaves the commands that follow to fail.
    bool dismissed = false;
    GameRun game;
    Hand hand{game};
    Monkey monkey{game, hand};
};

}  // namespace tools::inline drive
