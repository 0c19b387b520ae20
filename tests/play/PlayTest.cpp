#include <gmock/gmock.h>

#include <sstream>

#include "tests/support/SourceTree.h"
#include "tools/drive/Scenario.h"

namespace tests {

namespace {

using tools::Scenario;

std::vector<std::filesystem::path> Scripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "tests/play")) {
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    }
    std::ranges::sort(scripts);
    return scripts;
}

std::string NameOf(const testing::TestParamInfo<std::filesystem::path>& script) {
    std::string name = script.param.stem();
    std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

using Play = testing::TestWithParam<std::filesystem::path>;

TEST_P(Play, RunsToItsEndWithNoErrorLogged) {
    Scenario scenario = Scenario::OfPlayTest(GetParam());
    scenario.options.shotFolder = "shots" / GetParam().stem();
    std::ostringstream answers;
    if (const auto failure = scenario.Run(answers)) {
        FAIL() << *failure << "\nTo play it by hand: build/bin/vivlets-drive --test " << GetParam().string();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Play, testing::ValuesIn(Scripts()), NameOf);

}  // namespace

}  // namespace tests
