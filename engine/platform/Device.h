#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine::inline platform {

/// Facts about the machine, and the way out to its other programs.
class Device {
public:
    /// The engine's name for the platform it runs on.
    static std::string PlatformName() { return "LinuxPlayer"; }
    /// The user's locale, such as "de_AT" or "zh_TW": the `language` setting, or else the environment's.
    static std::string Locale();

    /// In megabytes; -1 when the system does not tell.
    static int TotalMemory();
    static int UsedMemory();
    /// What this process holds in memory, now and at the most so far, in megabytes to the kilobyte; -1 when the system
    /// does not tell.
    static double ResidentMb();
    static double PeakResidentMb();
    /// Has every block of a megabyte or more, such as a decoded picture, go back to the system when it is freed. Left
    /// to itself the C library starts keeping blocks of the size last freed in its heap, where they scatter: scene
    /// after scene, memory then grows that the game no longer uses.
    static void ReturnLargeBlocksAtOnce();

    /// Whether any network besides loopback is up. Sends nothing.
    static bool HasNetwork();

    /// Asks for a web address to be shown to the user. Any other kind of address is refused with a warning, as
    /// addresses come from servers and the desktop would run whatever handles them.
    static void OpenUrl(const std::string& url);
    /// Raised by `OpenUrl`. The game's main() connects `LaunchBrowser`; tests and scripted runs only watch.
    static Event<const std::string&>& OnOpenUrl();
    static void LaunchBrowser(const std::string& url);
};

}  // namespace engine::inline platform
