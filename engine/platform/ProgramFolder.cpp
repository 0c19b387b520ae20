/*
 * Follows the kernel's link to the running executable and drops the file name.
 */
#include "engine/platform/ProgramFolder.h"

namespace engine::inline platform {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::inline platform
