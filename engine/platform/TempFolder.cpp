/*
 * Makes the folder in the constructor and removes it in the destructor.
 */
#include "engine/platform/TempFolder.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/FileSystem.h"

namespace engine::inline platform {

TempFolder::TempFolder(std::string_view prefix) {
    std::string name = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", prefix);
    // mkdtemp writes the random letters over the six X's in `name`.
    if (!mkdtemp(name.data())) throw FileError("Cannot make a folder like " + name);
    path = std::filesystem::canonical(name);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine::inline platform
