/*
 * Turns each .play script in tests/play into a test case, which fails with the scenario's own
 * message if the script does not run to its end. A second test reads the save fixtures and checks
 * that no two adults in one file stand too close together. Both go by what is in the folders, so a
 * new script or fixture is covered without a change here.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "game/creatures/AnimalData.h"
#include "tests/support/SourceTree.h"
#include "tools/drive/SaveFixture.h"
#include "tools/drive/Scenario.h"

namespace tests {

namespace {

using tools::Scenario;

std::vector<std::filesystem::path> Scripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "tests/play")) {
        if (entry.path().extension() == ".play") scripts.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(scripts);
    return scripts;
}

std::string NameOf(const testing::TestParamInfo<std::filesystem::path>& script) {
    std::string name = script.param.stem();
    // GoogleTest allows only letters, digits and underscores here, so a-b becomes a_b. Two scripts
    // whose names differ just in such characters would clash.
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

// A saved adult with no place opens at the middle of the floor, where the others without one stand too: a fixture
// gives each adult the place that a played game would have left it in, apart from the others.
TEST(SaveFixtures, GiveEachAdultAPlaceOfItsOwn) {
    const std::string adult = std::to_string(static_cast<int>(game::AnimalLifeTypes::Adult));
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "tests/play/saves")) {
        const std::map<std::string, std::string> values = tools::ReadSaveFixture(entry.path());
        const auto read = [&](const std::string& key) {
            const auto found = values.find(key);
            // A missing coordinate reads as 0, so two adults without a place both land on (0, 0)
            // and fail the distance check.
            return found == values.end() ? 0.f : std::stof(found->second);
        };
        std::vector<std::pair<std::string, glm::vec2>> places;
        for (const auto& [key, value] : values) {
            // Other entries may hold the same number as an adult's life stage; only a key that
            // also has a Number entry is taken for an animal.
            if (value == adult && values.contains(key + "Number"))
                places.emplace_back(key, glm::vec2(read(key + "x"), read(key + "z")));
        }
        for (size_t a = 0; a < places.size(); ++a) {
            for (size_t b = a + 1; b < places.size(); ++b) {
                EXPECT_GE(glm::distance(places[a].second, places[b].second), 1)
                    << places[a].first << " and " << places[b].first << " in " << entry.path().filename();
            }
        }
    }
}

}  // namespace

}  // namespace tests
