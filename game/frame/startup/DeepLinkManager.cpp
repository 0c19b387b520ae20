#include "game/frame/startup/DeepLinkManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/frame/Scenes.h"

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
    LoadScene(Scenes::Intro);
    Log::Info("DeepLink opened successfully: {}", parameter);
}

}  // namespace game::inline frame
