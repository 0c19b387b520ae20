/*
 * Reads what Linux tells about memory, network and language, and hands web addresses on to the
 * desktop. Memory figures come from sysconf and /proc, and a negative one means unknown all the
 * way up. `OpenUrl` launches nothing itself: it raises an event kept in a Global, to which
 * `LaunchBrowser` can be connected.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Uri.h"

namespace engine::inline platform {
namespace {

struct State {
    Event<const std::string&> onOpenUrl;
};

// Multiplies before shifting, in `long`: 4194304 pages of 4096 bytes are 17179869184 bytes, and >>
// 20 makes that 16384.
int PagesToMegabytes(long pages) {
    return pages < 0 ? -1 : static_cast<int>(pages * sysconf(_SC_PAGESIZE) >> 20);
}

/// A figure in kilobytes from the process's status, such as "VmRSS:", in megabytes.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // Goes word by word, so `field` needs its colon: "VmRSS: 1536 kB" gives 1.5.
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return -1;
}

}  // namespace

std::string Device::Locale() {
    std::string locale = Settings::Get("language");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    // Cuts off encoding and variant: "de_AT.UTF-8" becomes "de_AT". With neither mark the search
    // gives npos and the whole text stays.
    return locale.substr(0, locale.find_first_of(".@"));
}

void Device::ReturnLargeBlocksAtOnce() {
    // A fixed threshold also stops the library from raising it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

int Device::TotalMemory() {
    return PagesToMegabytes(sysconf(_SC_PHYS_PAGES));
}

int Device::UsedMemory() {
    const double resident = ResidentMb();
    return resident < 0 ? -1 : static_cast<int>(resident);
}

double Device::ResidentMb() {
    return StatusMegabytes("VmRSS:");
}

double Device::PeakResidentMb() {
    return StatusMegabytes("VmHWM:");
}

bool Device::HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback is running too, so its flag must be clear as well as IFF_RUNNING set.
        found |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

void Device::OpenUrl(const std::string& url) {
    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri || !uri->IsWeb()) return Log::Warning("Not opening \"{}\": it is no web address", url);
    Log::Info("Opening {}", url);
    OnOpenUrl().Raise(url);
}

Event<const std::string&>& Device::OnOpenUrl() {
    return Global<State>().onOpenUrl;
}

void Device::LaunchBrowser(const std::string& url) {
    std::string program = "xdg-open", argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Failure comes as the return value, not in errno. The address is passed as one argument, with
    // no command line to split.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::Warning("Cannot run {}: {}", program, std::generic_category().message(error));
    }
    // Reaps the child without holding up the caller; unwaited, it would stay a zombie until the
    // app ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine::inline platform
