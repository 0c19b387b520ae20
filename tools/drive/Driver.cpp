/*
 * Plays the game from lines of text. Play feeds each line to Execute, which has Dispatch find and
 * run the command and turns the outcome, exceptions included, into a JSON answer.
 */
#include "tools/drive/Driver.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Strings.h"
#include "tools/drive/commands/Command.h"

namespace tools::inline drive {

namespace {

// The first command whose full name starts the line wins, so the order of the groups matters.
// Names that share only the first word are gathered as hints for the error.
void Dispatch(Driver& driver, Arguments arguments, Json& answer) {
    std::vector<std::string> near;
    const std::string verb = Arguments(arguments).Word();
    for (const auto group : {PlayCommands(), LookCommands(), CheckCommands(), HostCommands()}) {
        for (const Command& command : group) {
            // Take moves past the name, leaving the command just its own arguments.
            if (arguments.Take(command.name)) return command.run({driver, driver.game, arguments, answer});
            if (Arguments(command.name).Word() == verb) near.emplace_back(command.name);
        }
    }
    if (near.empty()) Fail("there is no command '{}'", verb);
    Fail("use one of: {}", Strings::Join(near, ", "));
}

}  // namespace

Answer Driver::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    std::optional<std::string> error;
    try {
        // `quit` still works after the game has ended.
        if (!game.IsRunning() && Strings::Trim(line) != "quit") Fail("the game has quit");
        Dispatch(*this, Arguments(line), answer);
    } catch (const std::exception& failure) {
        error = failure.what();
        // Drops whatever the command had already put into the answer.
        answer = {{"ok", false}, {"error", *error}};
    }
    if (game.IsRunning() && App::IsQuitRequested()) game.Quit();
    // Replaces invalid UTF-8, which would otherwise throw here, outside the `try`.
    return {answer.dump(-1, ' ', false, Json::error_handler_t::replace), error};
}

std::optional<std::string> Driver::Play(std::istream& lines, std::ostream& answers, std::string_view scriptName) {
    std::optional<std::string> failure;
    std::string line;
    // Counts blank lines and comments too, so that the number matches the script.
    for (int number = 1; !failure && !dismissed && std::getline(lines, line); ++number) {
        const std::string_view command = Strings::Trim(line);
        if (command.empty() || command.starts_with('#')) continue;
        const Answer answer = Execute(command);
        // Flushed at once: whoever drives us line by line waits for each answer.
        answers << answer.json << '\n' << std::flush;
        if (answer.error && !scriptName.empty()) {
            failure = fmt::format("{}:{}: {}: {}", scriptName, number, command, *answer.error);
        }
    }
    game.Quit();
    return failure;
}

}  // namespace tools::inline drive
