/*
 * Makes a uniquely named folder and later removes it, ignoring errors because a destructor must
 * not throw.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>

namespace tests {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vivlets-XXXXXX";
    // mkdtemp overwrites the X's in place.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a folder like " + name);
    path = std::filesystem::canonical(name);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tests
