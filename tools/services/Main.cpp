/*
 * Runs the loopback services as a command-line program until a quit signal is raised. The
 * arguments fill one set of options and one fault, and requests are printed through the callback
 * as they arrive. It exits with 0 after a signal, or with 1 and a message on stderr when an
 * exception such as a failed start is caught.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/platform/QuitSignal.h"
#include "tools/services/LocalServices.h"

namespace {

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Piped output is normally buffered in blocks, so without the flush a reading program could
    // wait long for the address.
    std::fflush(stdout);
}

void PrintRequest(const tools::ReceivedRequest& request) {
    PrintLine(fmt::format("{} {}{}{}", request.method, request.target, request.body.empty() ? "" : " ", request.body));
}

}  // namespace

int main(int argc, char** argv) {
    tools::LocalServices::Options options{.onRequest = PrintRequest};
    tools::Fault fault;
    double delaySeconds = 0;

    CLI::App command("A stand-in for the maker's web services, on loopback. Prints its address, then every request.",
                     "vivlets-services");
    command.add_option("folder,--dir", options.folder, "The files to serve, such as BUNDLE_ID.android.json")
        ->required();
    command.add_option("--port", options.port, "By default any free one")->check(CLI::Range(0, 65535));
    command.add_option("--delay", delaySeconds, "Answer this many seconds late")->check(CLI::Range(0, 3600));
    command.add_option("--status", fault.status, "Answer with this error")->check(CLI::Range(400, 599));
    command.add_flag("--rubbish", fault.rubbish, "Answer with broken JSON");
    command.add_option("--only", fault.prefix, "Keep those three faults to the paths that start so");
    command.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vivlets-services: {}\n", error.what()); });
    CLI11_PARSE(command, argc, argv);
    // Converted after parsing and before the fault is copied into the options: 0.25 becomes 250
    // ms. Without fault arguments the fault matches but alters nothing.
    fault.delay = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(delaySeconds));
    options.faults = {fault};

    try {
        engine::QuitSignal::Install();
        // Leaving the block destroys the server, which ends pending delays and joins its thread.
        const tools::LocalServices services(std::move(options));
        PrintLine("Listening on " + services.Url());
        while (!engine::QuitSignal::IsRaised()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vivlets-services: {}\n", error.what());
        return 1;
    }
}
