#pragma once

#include "game/frame/audio/SoundController.h"

namespace game::inline room {

/// A one-shot that may have to be cut short. Its source goes back to the pool when it ends, so `Stop` first makes sure
/// that it is still this sound.
class HeldSound {
public:
    void Hold(Handle<AudioSource> playing) {
        source = playing;
        clip = playing ? playing->clip : Asset<AudioClip>();
    }

    void Stop() {
        if (source && source->clip == clip) SoundController::StopSound(source);
        source = nullptr;
    }

private:
    Handle<AudioSource> source;
    Asset<AudioClip> clip;
};

}  // namespace game::inline room
