#pragma once

#include <filesystem>
#include <string_view>

namespace engine::inline platform {

/// A new, empty folder in the system's temporary folder, named `prefix` and a few random letters. It goes, with all
/// that is in it, when this does. Throws FileError if it cannot be made.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "vivlets");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace engine::inline platform
