#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "tools/bake/sound/Signal.h"

namespace tools::inline bake::sound {

/// A slow wave laid over a layer's pitch or volume.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One ingredient of a sound. docs/content/sound.md describes the fields; pitches are MIDI key numbers.
struct Layer {
    enum class Source { Instrument, Drum, Tone, Noise, Speech, OtherSound };

    int line = 0;
    Source source = Source::Tone;
    /// The instrument's program, or the drum's key.
    int program = 0;
    /// The strengths of a tone's harmonics.
    std::vector<float> harmonics;
    /// The words to say, or the other sound's name.
    std::string text;

    /// The keys struck at each step; none for a rest.
    std::vector<std::vector<float>> notes;
    /// Semitones away from the note, over its length.
    Contour bend;
    Contour shape;
    Contour lowpass;
    Wobble vibrato;
    Wobble tremolo;
    float step = 0.08f;
    /// 0 when not given.
    float length = 0;
    float ring = 0.6f;
    float q = 1;
    float size = 1;
    float transpose = 0;
    float gain = 0;

    std::vector<float> at{0};
    int repeat = 1;
    float every = 0.1f;
    float rise = 0;
    float fade = 0;
    float scatter = 0;
    float spread = 0;
};

/// One baked file.
struct Variant {
    std::vector<Layer> layers;
    float transpose = 0;
};

struct Recipe {
    std::vector<Variant> variants;
    float level = 0;
    float reverb = 0.1f;
    /// Seconds; 0 for a sound that plays once.
    float loop = 0;
};

using Recipes = std::map<std::string, Recipe>;

/// Throws with file and line at the first fault.
Recipes ReadRecipes(const engine::Value& file);

}  // namespace tools::inline bake::sound
