#include "tests/support/AppTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/content/Yaml.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vivlets-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

}  // namespace

AppTest::AppTest() : temporaryFolder(MakeTemporaryFolder()) {
    BeginApp();
}

AppTest::~AppTest() {
    App::End();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
    fs::remove_all(temporaryFolder);
}

void AppTest::RestartApp() {
    App::End();
    BeginApp();
}

void AppTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) App::RunFrame(FRAME);
}

void AppTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / FRAME));
}

Object& AppTest::Make(std::string_view yaml) {
    const Blueprint blueprint = Blueprint::FromValue(Content::Folder(), ParseYaml(yaml, "test"));
    Construction construction(blueprint);
    Object& first = *construction.Roots().front();
    construction.Activate();
    return first;
}

void AppTest::WriteContent(const std::string& name, std::string_view text) const {
    const fs::path file = temporaryFolder / "content" / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void AppTest::BeginApp() {
    App::Begin();
    Log::OnMessage()
        .Subscribe([this](const LogMessage& message) {
            logged.push_back(message.text);
            if (message.IsFailure()) errors.push_back(message.text);
        })
        .Detach();
    Content::Folder().AddOverlay(temporaryFolder / "content");
}

}  // namespace tests
