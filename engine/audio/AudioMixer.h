#pragma once

#include <string>
#include <string_view>

namespace engine::inline audio {

/// Volumes of named groups of sources. A group is at 0 dB until it is set.
class AudioMixer {
public:
    /// At or below this a group is silent.
    static constexpr float SILENT = -80;

    static void SetVolume(std::string group, float decibels);
    static float Volume(std::string_view group);
    /// The group's volume as a factor.
    static float Gain(std::string_view group);
};

}  // namespace engine::inline audio
