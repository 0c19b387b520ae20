/*
 * Reads the command line, turns it into a Scenario and runs that, with answers on standard output
 * and a failure on standard error. The parser writes straight into the fields of CommandLine, so
 * that object must outlive the parsing, and ToScenario makes sense only after it. The exit code is
 * 1 after a failure and 0 otherwise.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/Scenario.h"

namespace {

using namespace tools;

struct CommandLine {
    // An empty string means that the option was not given.
    std::string script, test, save, services, dataFolder, shotFolder, size, clock;
    // Optional, because no number could stand for "not given": 0 is a seed like any other.
    std::optional<uint64_t> seed;
    std::vector<std::string> settings;

    void Declare(CLI::App& cli) {
        CLI::Option* plain = cli.add_option("SCRIPT", script, "Commands, one a line (default: standard input)");
        cli.add_option("--data-dir", dataFolder, "The game's data folder (default: a temporary one)");
        cli.add_option("--size", size, "The window's size (default: 1280x720)");
        cli.add_option("--seed", seed, "The seed of all randomness (default: 1)");
        cli.add_option("--clock", clock, "The local time at the start, as 2026-03-05T14:00:00 (default: now)");
        // Each --set takes a single value. Otherwise `--set a=1 my.txt` would take my.txt for a
        // second setting and leave SCRIPT empty.
        cli.add_option("--set", settings, "Overrides a setting: KEY=VALUE")->allow_extra_args(false);
        cli.add_option("--test", test, "Plays a .play script as the tests do, set up by its header")->excludes(plain);
        cli.add_option("--save", save, "Starts from a .save fixture");
        cli.add_option("--services", services, "Serves a folder on loopback; {services} in a setting is its address");
        cli.add_option("--shots", shotFolder, "Where pictures with a relative name go (default: here)");
    }

    /// What is given here overrides a test's header.
    Scenario ToScenario() const {
        Scenario scenario = test.empty() ? Scenario{.script = script} : Scenario::OfPlayTest(test);
        RunOptions& options = scenario.options;
        // Set without a check, as OfPlayTest fills in neither folder. An empty data folder makes
        // Run create a temporary one.
        options.dataDir = dataFolder;
        options.shotFolder = shotFolder;
        options.settings.insert(options.settings.end(), settings.begin(), settings.end());
        if (!save.empty()) scenario.save = save;
        if (!services.empty()) scenario.services = services;
        // From here on a value is set only if it was given, since the test's header may have set
        // it before.
        if (!size.empty()) options.size = app::ParseSize(size);
        if (!clock.empty()) options.clock = ParseClock(clock);
        if (seed) options.seed = *seed;
        return scenario;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Vivlets from a script, with no display. The commands are described in docs/driver.md.",
                 "vivlets-drive");
    cli.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vivlets-drive: {}\n", error.what()); });
    CommandLine commandLine;
    commandLine.Declare(cli);
    // Returns from main on a bad command line and after --help, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    // Run returns what went wrong in the script but throws when the run cannot start; both end up
    // here and are reported alike.
    std::optional<std::string> failure;
    try {
        failure = commandLine.ToScenario().Run(std::cout);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) std::cerr << "vivlets-drive: " << *failure << '\n';
    return failure ? 1 : 0;
}
