#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentTypes.h"
#include "engine/core/App.h"

namespace engine::inline audio {

void StartAudioModule() {
    ContentTypes::AddComponents<AudioSource, AudioListener>();
    App::On(Phase::Begin, Audio::AdvanceSources);
    App::On(Phase::Visibility, Audio::FeedOutput);
    // The host may run no frame while it is paused.
    App::OnPause().Subscribe([](bool) { Audio::FeedOutput(); }).Detach();
}

}  // namespace engine::inline audio
