#pragma once

#include <iosfwd>

#include "tools/drive/RunOptions.h"

namespace tools::inline drive {

/// A run together with all that is set up for it.
struct Scenario {
    /// With no data folder, the run gets a temporary one. "{services}" in a setting stands for their address.
    RunOptions options;
    /// Empty for standard input.
    std::filesystem::path script;
    /// The fixture to start from, if any.
    std::filesystem::path save;
    /// The folder that local services are to serve during the run, if any.
    std::filesystem::path services;
    bool failOnLoggedErrors = false;

    /// A play test, as the comments at the top of its script describe it.
    static Scenario OfPlayTest(const std::filesystem::path& script);

    /// Returns what went wrong in the script, if anything. Throws if the run cannot start.
    std::optional<std::string> Run(std::ostream& answers) const;
};

}  // namespace tools::inline drive
