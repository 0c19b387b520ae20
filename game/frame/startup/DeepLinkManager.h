#pragma once

#include <string>
#include "game/frame/Singleton.h"

namespace game::inline frame {

/// Returns to the title screen when the app is opened by an address whose parameter is "Intro".
class DeepLinkManager final : public MonoSingleton<DeepLinkManager> {
public:
    static constexpr std::string_view GAME_OPEN_URL_PARAMETER = "Intro";

    void OnCreated() override;

    void ProcessDeepLinkActivation(const std::string& url);
    static void ProcessOpenGame();

    /// The last address received.
    std::string deeplinkURL = "[none]";
};

}  // namespace game::inline frame
