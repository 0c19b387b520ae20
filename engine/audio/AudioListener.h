#pragma once

#include "engine/core/Component.h"

namespace engine::inline audio {

/// Where spatial sources are heard from. Without one, the main camera listens.
class AudioListener final : public Component {
public:
    /// Of the listener that was activated last. Between scenes it stays where it was.
    static Vec3 Position();

    /// Scales everything that is heard; 1 at first.
    static float Volume();
    static void SetVolume(float volume);

    void OnActivated() override;
};

}  // namespace engine::inline audio
