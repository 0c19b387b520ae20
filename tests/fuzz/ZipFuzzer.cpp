#include <sstream>

#include "sdk/core/utils/ZipUtils.h"
#include "tests/fuzz/FuzzApp.h"

using namespace sdk;

/// Whatever an archive holds, nothing lands beside the destination.
void tests::Fuzz(std::string_view input) {
    const TempFolder data;
    const FuzzApp app(data);
    std::istringstream archive{std::string(input)};
    ZipUtils::Extract(archive, data.Path() / "out");
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        Require(entry.path().filename() == "out");
}
