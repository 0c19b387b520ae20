#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "tests/support/SourceTree.h"

namespace tests {

/// One run of the app on a given data folder.
class FuzzApp {
public:
    explicit FuzzApp(const engine::TempFolder& data) {
        engine::App::Begin();
        engine::Content::SetRoot(SourceDir() / "content");
        engine::DataFolder::Open(data.Path());
    }
    ~FuzzApp() { engine::App::End(); }
};

inline void Require(bool holds) {
    if (!holds) std::abort();
}

/// Each fuzzer defines this. An exception that escapes is a finding.
void Fuzz(std::string_view input);

}  // namespace tests

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tests::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
