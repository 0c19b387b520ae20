#pragma once

#include <string>

#include "tools/bake/sound/Signal.h"

namespace tools::inline bake::sound {

/// The loudness that every baked sound is brought to before its own `level`, in LUFS.
constexpr float EFFECT_LOUDNESS = -18;
constexpr float MUSIC_LOUDNESS = -16;

/// The loudness of the loudest fifth of a second, which is how a short sound is judged.
float BurstLoudness(const Channels& channels);
/// The mean loudness of the stretches that are not pauses, which is how music and loops are judged.
float SustainedLoudness(const Channels& channels);

/// What turns a dry mix into a finished sound.
struct Mastering {
    float loudness = EFFECT_LOUDNESS;
    /// Whether `loudness` is sustained or that of a burst.
    bool sustained = false;
    /// The share of reverberation, from 0 to 1.
    float reverb = 0;
    /// Samples in a loop; 0 for a sound that plays once.
    size_t loopLength = 0;

    /// Adds the room, folds what rings past a loop's end into its start (or trims and fades the ends of a sound that
    /// plays once), sets the loudness and rounds off the peaks.
    void Apply(Channels& channels) const;
};

/// The bytes of an Ogg Vorbis file; the same sound always gives the same bytes. `quality` runs from 0 to 1.
std::string EncodeOgg(const Channels& channels, float quality);

}  // namespace tools::inline bake::sound
