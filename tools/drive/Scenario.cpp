/*
 * Gathers what a run needs and carries it out. OfPlayTest fills a Scenario from the comments that
 * open a script; Run prepares the data folder, the save and the services, and then lets a Driver
 * play the script. The save must be written and the address of the services put into the settings
 * before the Driver takes the options. Run changes only a copy of them, so the Scenario stays as
 * it was.
 */
#include "tools/drive/Scenario.h"

#include <fstream>
#include <iostream>

#include "engine/core/Strings.h"
#include "engine/platform/TempFolder.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SaveFixture.h"

namespace tools::inline drive {

namespace {

/// An ordinary afternoon, so that a test plays the same on every day.
constexpr std::string_view PLAY_TEST_CLOCK = "2026-03-05T14:00:00";

std::ifstream OpenScript(const std::filesystem::path& script) {
    std::ifstream lines(script);
    // On some platforms a directory opens without an error and fails only when read, hence the
    // second test.
    if (!lines || std::filesystem::is_directory(script)) Fail("cannot read {}", script.string());
    return lines;
}

}  // namespace

Scenario Scenario::OfPlayTest(const std::filesystem::path& script) {
    Scenario scenario{.script = script, .failOnLoggedErrors = true};
    // Set before the header is read, so that a `# clock:` line replaces it.
    scenario.options.clock = ParseClock(PLAY_TEST_CLOCK);
    std::ifstream lines = OpenScript(script);
    // The header ends at the first line that is neither blank nor a comment; a `# seed:` further
    // down has no effect. Comments that match no keyword are passed over.
    for (std::string line; std::getline(lines, line) && (line.starts_with('#') || Strings::IsBlank(line));) {
        Arguments header(line);
        if (header.Take("# save:")) {
            // For `tests/a.play`, the line `# save: rich` means `tests/saves/rich.save`.
            scenario.save = script.parent_path() / "saves" / (header.Text() + ".save");
        } else if (header.Take("# services:")) {
            scenario.services = script.parent_path() / header.Text();
        } else if (header.Take("# set:")) {
            scenario.options.settings.push_back(header.Text());
        } else if (header.Take("# size:")) {
            scenario.options.size = app::ParseSize(header.Text());
        } else if (header.Take("# clock:")) {
            scenario.options.clock = ParseClock(header.Text());
        } else if (header.Take("# seed:")) {
            scenario.options.seed = header.Integer();
        }
    }
    return scenario;
}

std::optional<std::string> Scenario::Run(std::ostream& answers) const {
    std::ifstream file;
    if (!script.empty()) file = OpenScript(script);

    RunOptions run = options;
    // Locals are destroyed in reverse order, so the folder and the server, declared before the
    // driver, are still there while the game shuts down.
    std::optional<TempFolder> scratch;
    if (run.dataDir.empty()) run.dataDir = scratch.emplace("vivlets-drive").Path();
    if (!save.empty()) WriteSave(ReadSaveFixture(save), run.dataDir);

    std::optional<LocalServices> server;
    if (!services.empty()) {
        std::string address = server.emplace(LocalServices::Options{.folder = services}).Url();
        address.pop_back();
        for (std::string& setting : run.settings) setting = Strings::Replace(setting, "{services}", address);
    }

    Driver driver(std::move(run), server ? &*server : nullptr);
    std::optional<std::string> failure = driver.Play(script.empty() ? std::cin : file, answers, script.string());
    // Logged errors are added to a failure of the script as a hint to its cause. Alone they fail
    // the run only if failOnLoggedErrors is set, and then the script's path takes the place of the
    // message.
    if ((failure || failOnLoggedErrors) && !driver.game.Errors().empty()) {
        failure = failure.value_or(script.string()) + "\nlogged: " + Strings::Join(driver.game.Errors(), "\nlogged: ");
    }
    return failure;
}

}  // namespace tools::inline drive
