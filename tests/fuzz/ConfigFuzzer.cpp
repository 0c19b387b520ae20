#include <algorithm>

#include "sdk/core/config/AppConfigFiles.h"
#include "tests/fuzz/FuzzApp.h"

using namespace sdk;

/// Whatever a server answers is refused or read, and adds no element to the XML file.
void tests::Fuzz(std::string_view input) {
    const TempFolder folder;
    const FuzzApp app(folder);
    if (const std::optional<AppConfigData> data = AppConfigFiles::Parse(input)) {
        Require(std::ranges::count(AppConfigFiles::GenerateAppConfigXML(*data), '<') == 7);
    }
}
