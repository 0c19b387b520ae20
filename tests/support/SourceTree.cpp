/*
 * Returns a path fixed at build time by the VIVLETS_SOURCE_DIR macro.
 */
#include "tests/support/SourceTree.h"

namespace tests {

std::filesystem::path SourceDir() {
    return VIVLETS_SOURCE_DIR;
}

}  // namespace tests
