#include "game/frame/startup/DeepLinkManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/frame/Scenes.h"
#include "game/frame/audio/MusicController.h"

namespace game::inline frame {

namespace {

/// What stands between the first question mark and the next.
std::string_view ParameterOf(std::string_view url) {
    const size_t mark = url.find('?');
    if (mark == url.npos) return {};
    url.remove_prefix(mark + 1);
    return url.substr(0, url.find('?'));
}

}  // namespace

void DeepLinkManager::OnCreated() {
    MonoSingleton::OnCreated();
    if (!IsInstance()) return;
    Owner().KeepAcrossScenes();
    Listen(App::OnLink(), [this](const std::string& url) { ProcessDeepLinkActivation(url); });
    if (!App::Link().empty()) ProcessDeepLinkActivation(App::Link());
}

void DeepLinkManager::ProcessDeepLinkActivation(const std::string& url) {
    deeplinkURL = url;
    const std::string_view parameter = ParameterOf(url);
    if (parameter != GAME_OPEN_URL_PARAMETER) return Log::Info("DeepLink did not open successfully: {}", parameter);
    ProcessOpenGame();
    Log::Info("DeepLink opened successfully: {}", parameter);
}

void DeepLinkManager::ProcessOpenGame() {
    // A room's music outlives its scene, and would play on under the title's.
    MusicController::PlaySoundtrack(Track::None);
    LoadScene(Scenes::Intro);
}

}  // namespace game::inline frame
