#pragma once

#include <string>

namespace sdk::inline core {

/// Tells the maker's event service of save files that could not be read.
class SaveErrorReports {
public:
    static constexpr int ERROR_LIMIT = 5;

    /// Logs the message and, up to ERROR_LIMIT times a run, sends it with the files named only by their names. From any
    /// thread.
    static void SendError(const std::string& message);
};

}  // namespace sdk::inline core
