/*
 * Plays the intro clip on its own source; AllowedVolume is static and reads the Sounds indicator
 * itself, so no SoundController is needed, and a muted clip still plays, at volume 0.
 */
#include "game/frame/audio/IntroSoundController.h"

#include "engine/content/Fields.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline frame {

void IntroSoundController::Describe(Fields& fields) {
    fields.Required("audioPlayer", audioPlayer);
    fields.Required("intro", intro);
    fields.Method("PlayIntroSound", [this] { PlayIntroSound(); });
}

void IntroSoundController::PlayIntroSound() {
    audioPlayer->clip = intro;
    audioPlayer->volume = SoundController::AllowedVolume(audioPlayer->volume);
    audioPlayer->Play();
}

}  // namespace game::inline frame
