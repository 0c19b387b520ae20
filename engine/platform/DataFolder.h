#pragma once

#include "engine/platform/FileSystem.h"

namespace engine::inline platform {

/// The folder that holds everything the app keeps between runs. Main thread only: hand paths to other threads.
class DataFolder {
public:
    /// $XDG_DATA_HOME/vivlets, or ~/.local/share/vivlets. Throws FileError when neither variable is set.
    static Path Default();

    /// Creates the folder if need be and locks it until the app ends. Throws FileError, with one line for the user,
    /// when it cannot be created or written or another copy of the game has it.
    static void Open(const Path& folder);
    static bool IsOpen();

    /// Absolute. Throws std::logic_error before `Open`: nothing falls back on the user's own folder.
    static const Path& Root();
    static Path File(std::string_view name) { return Root() / name; }
};

}  // namespace engine::inline platform
