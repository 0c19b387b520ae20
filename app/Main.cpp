/*
 * Turns the command line into options, plays the game and reports the outcome as an exit code: 0
 * after a normal end, 1 with a line on stderr after an error.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/Desktop.h"

int main(int argc, char** argv) {
    app::Options options;
    std::string size = "1280x720";
    bool fullscreen = false;

    CLI::App commandLine("Vivlets: hatch, raise and play with musical unicorns.", "vivlets");
    commandLine.set_version_flag("--version", "Vivlets " VIVLETS_VERSION);
    commandLine.add_option("--data-dir", options.dataDir, "Where saves live (default: $XDG_DATA_HOME/vivlets)")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // Each --set takes a single value, so several settings need the option repeated.
    commandLine.add_option("--set", options.settings, "Override a setting for this run")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);

    try {
        commandLine.parse(argc, argv);
        options.size = app::ParseSize(size);
        options.seed = std::random_device()();
        app::PlayInWindow(options, fullscreen);
        return 0;
    } catch (const CLI::Success& answered) {
        // --help and --version end the parse by throwing CLI::Success. It derives from
        // std::exception, so its handler has to stand before the general one.
        return commandLine.exit(answered);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vivlets: %s\n", error.what());
        return 1;
    }
}
