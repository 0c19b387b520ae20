#pragma once

#include <cstdlib>
#include <filesystem>

#include "tools/drive/Drive.h"

namespace tools::inline drive {

/// A new temporary folder, which goes with all that is in it when this does.
class ScratchFolder {
public:
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "vivlets-drive-XXXXXX") {
        if (!mkdtemp(path.data())) Fail("cannot create {}", path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Path() const { return path; }

private:
    std::string path;
};

}  // namespace tools::inline drive
