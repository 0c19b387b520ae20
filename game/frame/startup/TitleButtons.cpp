/*
 * Ties the title screen's switches to the stored indicators. A toggle flips its indicator, passes
 * the new state to PlayerDataManager and plays a click, and then ShowSettings sets both mixer
 * groups and both switches from the indicators. The switches are thus never read, only written.
 */
#include "game/frame/startup/TitleButtons.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/startup/CrossPromoLoader.h"
#include "sdk/core/IndicatorManager.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

// This is about half the full amplitude, as 10^(-6/20) is roughly 0.5.
constexpr float MUSIC_DECIBELS = -6;

bool IsOn(IndicatorType setting) {
    return IndicatorManager::GetController(setting).Value();
}

/// Gives the new state.
bool Flip(IndicatorType setting) {
    IndicatorManager::GetController(setting).SetValue(!IsOn(setting));
    // The value is read back from the controller, so callers pass on what it holds and not what
    // was asked for.
    return IsOn(setting);
}

}  // namespace

void TitleButtons::ApplyMusicSetting() {
    AudioMixer::SetVolume(MusicController::MIXER_GROUP,
                          IsOn(IndicatorType::Music) ? MUSIC_DECIBELS : AudioMixer::SILENT);
}

void TitleButtons::Describe(Fields& fields) {
    fields.Required("musicToggle", musicToggle);
    fields.Required("sfxToggle", sfxToggle);
    fields.Method("ToggleMusic", [this] { ToggleMusic(); });
    fields.Method("ToggleSFX", [this] { ToggleSFX(); });
    fields.Method("Youtube", [this] { Youtube(); });
    fields.Method("ClosePrivacyPolicy", [this] { ClosePrivacyPolicy(); });
}

void TitleButtons::OnStarted() {
    ShowSettings();
}

void TitleButtons::ToggleMusic() {
    PlayerDataManager::SetMusicOn(Flip(IndicatorType::Music));
    SoundController::PlaySound(Sounds::ButtonClick);
    // The source goes to its full volume whichever way the switch went, since silence comes from
    // the mixer group. Without a controller in the scene this step is skipped.
    if (const auto music = MusicController::Instance()) music->sourceMusic->volume = MusicController::MAX_MUSIC_VOLUME;
    ShowSettings();
}

void TitleButtons::ToggleSFX() {
    PlayerDataManager::SetSfxOn(Flip(IndicatorType::Sounds));
    // The click is started before ShowSettings changes the group's level, so it comes ahead of the
    // silence when the sounds are switched off.
    SoundController::PlaySound(Sounds::ButtonClick);
    ShowSettings();
}

void TitleButtons::Youtube() {
    SoundController::PlaySound(Sounds::ButtonClick);
    Device::OpenUrl(Settings::Get("video_channel_url"));
}

void TitleButtons::ClosePrivacyPolicy() {
    // On the first run the policy closes without bringing up the promotion panel.
    if (!SavedData::first_run()) CrossPromoLoader::ShowPromoPanel(true);
}

void TitleButtons::ShowSettings() {
    ApplyMusicSetting();
    // Zero decibels leaves the sounds at their own level, unlike the music, which is lowered even
    // when on.
    AudioMixer::SetVolume(SoundController::MIXER_GROUP, IsOn(IndicatorType::Sounds) ? 0 : AudioMixer::SILENT);
    // A notification here could run the switch's handler, which would flip the setting that is
    // only being shown.
    musicToggle->SetOnWithoutNotify(IsOn(IndicatorType::Music));
    sfxToggle->SetOnWithoutNotify(IsOn(IndicatorType::Sounds));
}

}  // namespace game::inline frame
