/*
 * Runs the app for a test: begins it, steps it in frames of fixed length, gathers what it logs and
 * ends it again. The log lists belong to the fixture and not to the app, so they span restarts.
 */
#include "tests/support/AppTest.h"

#include <fstream>
#include <optional>

#include "engine/content/Yaml.h"
#include "engine/platform/Window.h"

namespace tests {

namespace fs = std::filesystem;

namespace {

/// The window that a test asked for.
std::optional<Window> window;

}  // namespace

AppTest::AppTest() {
    BeginApp();
}

AppTest::~AppTest() {
    // The app ends while its window still exists, and the errors are checked last so that those
    // logged during the ending count as well.
    App::End();
    window.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

void AppTest::NeedWindow() {
    if (!Window::Current()) window.emplace(WindowOptions{.offscreen = true});
}

void AppTest::RestartApp() {
    App::End();
    BeginApp();
}

void AppTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) App::RunFrame(FRAME);
}

void AppTest::RunSeconds(double seconds) {
    // Rounded to whole frames: 2.6 seconds make 156.
    RunFrames(RoundToInt(seconds / FRAME));
}

Object& AppTest::Make(std::string_view yaml) {
    const Blueprint blueprint = Blueprint::FromValue(Content::Folder(), ParseYaml(yaml, "test"));
    Construction construction(blueprint);
    Object& first = *construction.Roots().front();
    // Comes after all the objects are built, so that none wakes up in a half-made tree.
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
    // Repeated for each app that begins, and detached so that listening outlasts this function.
    Log::OnMessage()
        .Subscribe([this](const LogMessage& message) {
            logged.push_back(message.text);
            if (message.IsFailure()) errors.push_back(message.text);
        })
        .Detach();
    Content::Folder().AddOverlay(temporaryFolder / "content");
}

}  // namespace tests
