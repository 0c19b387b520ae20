// Measures the game against its budgets at 1280x720 on the software renderer. Every measured run is a process of its
// own, so that each starts cold and its peak memory is its own; the table gives the median over the runs and the
// spread. It prints every row as measured, then fails if a median misses its budget. Run it with nothing else heavy on
// the machine, or read the spread.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "bench/budgets/Budgets.h"

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five;
    file >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

/// Runs this program again to measure one scenario over `frames` frames, and reads the figures that it prints.
Figures MeasureInChild(std::string_view scenario, int frames) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::array<std::string, 7> words{"/proc/self/exe",
                                     "--measure",
                                     std::string(scenario),
                                     "--frames",
                                     std::to_string(frames),
                                     "--since",
                                     std::to_string(Clock::now().time_since_epoch().count())};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string& self = words[0];
    pid_t child = 0;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed) throw std::runtime_error("cannot start a measuring run");

    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(output[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), got);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the run of {} failed: {}", scenario, text));
    }

    Figures figures;
    std::istringstream lines(text);
    for (std::string figure; lines >> figure;) lines >> figures[figure];
    return figures;
}

int Measure(std::string_view scenario, Clock::time_point since, const std::filesystem::path& saves, int frames) {
    const Figures figures =
        scenario == START ? MeasureStart(since) : MeasureRoom(saves / (std::string(scenario) + ".save"), frames);
    for (const auto& [figure, value] : figures) std::cout << figure << ' ' << value << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Measures Vivlets against its budgets at 1280x720 on the software renderer.", "vivlets-budgets");
    int runs = 3, frames = 600;
    std::string scenario;
    Clock::rep since = 0;
    std::filesystem::path saves = VIVLETS_SAVE_FIXTURES;
    cli.add_option("--runs", runs, "Measured runs of each scenario")->capture_default_str()->check(CLI::PositiveNumber);
    cli.add_option("--frames", frames, "Frames measured standing still in a room, and as many scrolling it")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    cli.add_option("--saves", saves, "The folder of the save fixtures")->capture_default_str();
    cli.add_option("--measure", scenario, "Measures one scenario in this process and prints its figures");
    cli.add_option("--since", since, "With --measure: when the process was started, on the steady clock");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (!scenario.empty()) return Measure(scenario, Clock::time_point(Clock::duration(since)), saves, frames);

        // There is no graphics card here, and none is to be used if there is one.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::cout << fmt::format("{} cores; load average {} before\n", std::thread::hardware_concurrency(),
                                 LoadAverage());
        Runs results;
        for (int run = 0; run < runs; ++run) {
            for (std::string_view each : {START, FIFTEEN, FORTY}) {
                Figures figures = MeasureInChild(each, frames);
                CheckRun(each, figures);
                results[each].push_back(std::move(figures));
            }
        }
        std::cout << fmt::format("load average {} after\n\n", LoadAverage());
        if (const int misses = PrintTable(results, std::cout)) {
            std::cerr << fmt::format("vivlets-budgets: {} of the budgets missed\n", misses);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        // A measuring run tells the one that started it, which reads only its output.
        (scenario.empty() ? std::cerr : std::cout) << "vivlets-budgets: " << error.what() << '\n';
        return 1;
    }
}
