/*
 * Keeps decibels by group name and turns them into factors for the sources.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <map>

#include "engine/core/Global.h"

namespace engine::inline audio {
namespace {

struct State {
    std::map<std::string, float, std::less<>> volumes;
};

}  // namespace

void AudioMixer::SetVolume(std::string group, float decibels) {
    Global<State>().volumes[std::move(group)] = decibels;
}

float AudioMixer::Volume(std::string_view group) {
    const auto& volumes = Global<State>().volumes;
    const auto found = volumes.find(group);
    return found == volumes.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group) {
    const float decibels = Volume(group);
    // -20 dB gives 10^-1 = 0.1. The cut at `SILENT` gives an exact 0, where the formula would
    // leave 0.0001 at -80.
    return decibels <= SILENT ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace engine::inline audio
