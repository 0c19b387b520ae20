#pragma once

#include "app/Application.h"
#include "tools/drive/Drive.h"

namespace tools::inline drive {

/// How a run starts.
struct RunOptions : app::Options {
    RunOptions() { seed = 1; }

    /// Where pictures with a relative name go.
    std::filesystem::path shotFolder;
};

/// Reads "2026-03-05T14:00:00".
inline DateTime ParseClock(std::string_view text) {
    if (const auto clock = DateTime::ParseExact(text, "yyyy-MM-dd'T'HH:mm:ss")) return *clock;
    Fail("'{}' is not a time such as 2026-03-05T14:00:00", text);
}

}  // namespace tools::inline drive
