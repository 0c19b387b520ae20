#include "engine/platform/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace engine::inline platform::QuitSignal {
namespace {

constinit std::atomic<bool> raised = false;

}  // namespace

void Install() {
    raised = false;
    struct sigaction action{};
    action.sa_handler = [](int) { raised = true; };
    // Without SA_RESTART, so that a program that is waiting for input wakes up.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool IsRaised() {
    return raised;
}

}  // namespace engine::inline platform::QuitSignal
