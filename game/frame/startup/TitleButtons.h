#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Game.h"

namespace game::inline frame {

/// What the title screen's small buttons do. The two switches follow the user's saved settings.
class TitleButtons final : public Component {
public:
    /// Opens or silences the music's mixer group, as the Music setting says.
    static void ApplyMusicSetting();

    void Describe(Fields& fields) override;
    void OnStarted() override;

    void ToggleMusic();
    void ToggleSFX();
    /// Opens the maker's video channel.
    void Youtube();
    void ClosePrivacyPolicy();

private:
    void ShowSettings();

    Handle<Toggle> musicToggle;
    Handle<Toggle> sfxToggle;
};

}  // namespace game::inline frame
