/*
 * Takes the engine through one run of the game. The constructor applies settings, seed, screen
 * size and clock, runs the module hooks, builds each scene that has a path on trial, and only then
 * opens the data folder and asks for scene 0. After that RunFrame drives everything. A scene that
 * fails to load leaves its reason in `failure` and requests a quit, which the caller's loop has to
 * notice.
 */
#include "app/Application.h"

#include <fmt/format.h>

#include "app/StartUp.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/text/Font.h"

namespace app {

using namespace engine;

namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

/// Builds every scene without running it, so that broken content is found before anything is saved.
void TryScenes() {
    if (!SceneManager::Find(0)) throw ContentError("the content has no first scene");
    for (const SceneInfo& scene : SceneManager::Scenes()) {
        if (!scene.path.empty()) const Construction trial(Blueprint::ReadScene(Content::Folder(), scene.path));
    }
    // Texts read the font when they are first drawn, which is too late to refuse a missing one.
    Font::Get();
}

}  // namespace

glm::ivec2 ParseSize(std::string_view text) {
    // For "1280x720" the cross is at 4, which gives 1280 and 720. Without a cross the width is
    // read from the whole text and the height becomes 0, which the check below refuses.
    const size_t cross = text.find('x');
    const glm::ivec2 size(Strings::ParseInt(text.substr(0, cross)).value_or(0),
                          cross == text.npos ? 0 : Strings::ParseInt(text.substr(cross + 1)).value_or(0));
    // One side out of range is enough: 1280x9000 clamps to 1280x8192, which differs from `size`.
    if (glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE) != size) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a size such as 1280x720, each side {} to {}", text, SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

Application::Lifetime::Lifetime() {
    App::Begin();
}

Application::Lifetime::~Lifetime() {
    App::End();
}

Application::Application(const Options& options) {
    Device::ReturnLargeBlocksAtOnce();
    for (const std::string& setting : options.settings) Settings::Override(setting);
    Random::Seed(options.seed);
    Screen::SetSize(options.size.x, options.size.y);
    if (options.clock) WallClock::Set(*options.clock);

    RunStartUpHooks();
    TryScenes();
    DataFolder::Open(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);

    // Subscribed before the load so that its failure is heard. The callback writes to `failure`,
    // which is declared before `lifetime` and therefore still exists while App::End runs.
    SceneManager::OnLoadFailed()
        .Subscribe([this](const std::string& problem) {
            failure = problem;
            App::RequestQuit();
        })
        .Detach();
    SceneManager::Load(0);
}

void Application::CheckSettings(const std::vector<std::string>& settings) {
    // Ends the app again even when a setting throws, so that an Application can begin its own
    // afterwards.
    const Lifetime trial;
    for (const std::string& setting : settings) Settings::Override(setting);
}

void Application::RunFrame(double seconds) {
    WallClock::Advance(seconds);
    App::RunFrame(seconds);
}

}  // namespace app
