/*
 * Registers the audio component types with ContentTypes in one call: the sound and music
 * controllers, the room music player, the sound source and the intro player.
 */
#include "game/frame/audio/GameAudioModule.h"

#include "engine/content/ContentTypes.h"
#include "game/frame/audio/IntroSoundController.h"
#include "game/frame/audio/MainGameMusic.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/audio/SoundSource.h"

namespace game::inline frame {

void StartGameAudioModule() {
    ContentTypes::AddComponents<SoundController, SoundSource, IntroSoundController, MusicController, MainGameMusic>();
}

}  // namespace game::inline frame
