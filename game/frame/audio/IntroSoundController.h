#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game::inline frame {

/// Plays the logo's jingle, before there is a sound controller. The logo's animation calls `PlayIntroSound`.
class IntroSoundController final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayIntroSound();

private:
    Handle<AudioSource> audioPlayer;
    Asset<AudioClip> intro;
};

}  // namespace game::inline frame
