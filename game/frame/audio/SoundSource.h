#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game::inline frame {

/// One of the sound controller's pooled sources.
class SoundSource final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsAvailable() const { return source && !source->IsPlaying(); }

    Handle<AudioSource> source;
};

}  // namespace game::inline frame
