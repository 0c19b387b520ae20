/*
 * Bakes the sounds of one recipe file into Ogg files. `PlanSounds` reads the text and leaves the
 * work to a job, in which `BakeSounds` renders each variant through one `Studio`. There `Mix`
 * balances the layers, `Repeats` lays out a layer's notes in time and `Sound` makes a single note,
 * going back into `Mix` when a layer uses another sound. `Render` resets the random numbers and
 * the loop length that these steps share, and masters the result.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Yaml.h"
#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Orchestra.h"
#include "tools/bake/sound/Recipe.h"
#include "tools/bake/sound/SoundBakers.h"
#include "tools/bake/sound/Voice.h"

namespace tools::inline bake::sound {
namespace {

// Seconds, for a layer that gives no length and is not a bed.
constexpr float USUAL_LENGTH = 0.2f;
/// How long the two ends of a loop's unbroken bed of noise overlap.
constexpr float BED_OVERLAP = 0.3f;
/// A layer counts as at least this loud for its peak, so that a mere tick is not blown up.
constexpr float LARGEST_CREST = 17;
// Eight uses inside one another are allowed; a ninth is taken for a circle, which would never end.
constexpr int DEEPEST_USE = 8;
/// High, as the encoder's error would be heard as a tick at the seam of a loop of noise.
constexpr float OGG_QUALITY = 0.8f;

float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / SAMPLE_RATE;
}

/// Semitones away from the note at a moment of it.
float Detuning(const Layer& layer, float progress, float length) {
    // The bend follows the share of the note that has passed, but the vibrato is timed in seconds,
    // so `progress` is multiplied back by `length`.
    return layer.bend.At(progress) + layer.vibrato.depth * std::sin(TURN * layer.vibrato.rate * progress * length);
}

/// Gives a signal its outline, with ends just soft enough not to click.
void Shape(Signal& signal, const Contour& shape) {
    const float length = SecondsAt(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = SecondsAt(i);
        // The start rises over 3 ms and the end falls over 8 ms, whatever the contour says there.
        signal[i] *= shape.At(time / length) * std::min({time / 0.003f, (length - time) / 0.008f, 1.f});
    }
}

// Fades both ends along a quarter of a sine. Once the tail is folded onto the start, one rises as
// a sine while the other falls as a cosine, so their power adds up to a constant: halfway, both
// are at 0.707.
void FadeAsBed(Signal& signal) {
    const float length = SecondsAt(signal.size());
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] *= std::sin(TURN / 4 * std::min({SecondsAt(i), length - SecondsAt(i), BED_OVERLAP}) / BED_OVERLAP);
}

/// Lets a note die away within `ring` seconds of its release.
void Damp(Signal& signal, float length, float ring) {
    // With a `ring` of 0 the signal is cut at `length` and the loop below has nothing to do, so
    // nothing is divided by 0. With a length of 0.2 and a ring of 0.6, the factor at 0.5 s is 0.5
    // squared, or 0.25.
    signal.resize(std::min(signal.size(), ToSamples(length + ring)));
    for (size_t i = ToSamples(length); i < signal.size(); ++i)
        signal[i] *= std::pow(1 - (SecondsAt(i) - length) / ring, 2.f);
}

void Colour(Signal& signal, const Layer& layer) {
    Filter lowpass;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (layer.tremolo.depth > 0)
            signal[i] *= 1 - layer.tremolo.depth * (1 - std::cos(TURN * layer.tremolo.rate * SecondsAt(i))) / 2;
        if (layer.lowpass.IsEmpty()) continue;
        // Retuned every 32 samples to follow a sweep, and at sample 0 before the filter is first
        // used.
        if (i % 32 == 0)
            lowpass.Tune(ToHertz(layer.lowpass.At(static_cast<float>(i) / static_cast<float>(signal.size()))));
        // The tiny offset keeps the filter's state out of denormal numbers, which can be very
        // slow, once the signal falls silent.
        signal[i] = lowpass.Step(signal[i] + 1e-20f).low;
    }
}

/// Renders the sounds of one file.
class Studio {
public:
    // Only references are kept, so both must outlive the studio.
    Studio(const std::string& path, const Recipes& recipes) : path(path), recipes(recipes) {}

    Channels Render(const std::string& name, const Recipe& recipe, const Variant& variant) {
        // The seed comes from the name alone, so a sound comes out the same whatever was rendered
        // before it. Numbered variants have different names and so their own random numbers.
        uint32_t seed = 0;
        for (const unsigned char letter : name) seed = seed * 31 + letter;
        dice = Noise(seed);
        loop = recipe.loop;
        Channels channels{Mix(variant.layers, variant.transpose, 0)};
        Mastering{EFFECT_LOUDNESS + recipe.level, loop > 0, recipe.reverb, ToSamples(loop)}.Apply(channels);
        return channels;
    }

private:
    /// Every layer is first brought to the same loudness, so that its `gain` says how it stands to the others.
    Signal Mix(const std::vector<Layer>& layers, float transpose, int depth) {
        Signal mix;
        for (const Layer& layer : layers) {
            if (depth > DEEPEST_USE) throw BakeError(path, layer.line, "this sound uses itself");
            const Channels played{Repeats(layer, transpose + layer.transpose, depth)};
            float peak = 0;
            for (const float sample : played[0]) peak = std::max(peak, std::abs(sample));
            // Silence has to stop here, as its logarithm below would be minus infinity and the
            // gain without bound.
            if (!(peak > 1e-5f)) throw BakeError(path, layer.line, "this layer makes no sound");
            // For a tick with a peak of 0.5 (-6 dB) that measures -40, the floor of -6 - 17 = -23
            // is used, so it is raised by 5 dB and not by 22.
            const float loudness = std::max(BurstLoudness(played), 20 * std::log10(peak) - LARGEST_CREST);
            MixInto(mix, played[0], 0, ToGain(EFFECT_LOUDNESS + layer.gain - loudness));
        }
        return mix;
    }

    Signal Repeats(const Layer& layer, float transpose, int depth) {
        Signal signal;
        for (const float at : layer.at) {
            for (int repeat = 0; repeat < layer.repeat; ++repeat) {
                const auto round = static_cast<float>(repeat);
                // Both random numbers are drawn even when `scatter` and `spread` are 0, so setting
                // either does not shift the draws that follow. Scatter can only delay a repeat.
                // The shift is common to all notes of a repeat, which keeps its chords in tune.
                const float start = at + layer.every * (round + layer.scatter * std::abs(dice.Next()));
                const float shift = transpose + layer.rise * round + layer.spread * dice.Next();
                for (size_t step = 0; step < layer.notes.size(); ++step) {
                    for (const float key : layer.notes[step]) {
                        Signal note = Sound(layer, key + shift, depth);
                        // Done note by note, so tremolo and filter sweep start afresh with each.
                        Colour(note, layer);
                        MixInto(signal, note, ToSamples(start + layer.step * static_cast<float>(step)),
                                ToGain(layer.fade * round));
                    }
                }
            }
        }
        return signal;
    }

    Signal Sound(const Layer& layer, float key, int depth) {
        // Noise without a length in a looping sound fills the whole loop and runs past it by the
        // overlap. It takes the bed's fades in place of the layer's shape.
        const bool isBed = layer.source == Layer::Source::Noise && loop > 0 && layer.length == 0;
        const float length = isBed ? loop + BED_OVERLAP : layer.length > 0 ? layer.length : USUAL_LENGTH;
        const auto pitch = [&](float progress) { return key + Detuning(layer, progress, length); };
        Signal signal;
        switch (layer.source) {
            case Layer::Source::Instrument:
            case Layer::Source::Drum: signal = Strike(layer, key, length); break;
            case Layer::Source::Tone: signal = Tone(layer.harmonics, length, pitch); break;
            case Layer::Source::Noise: signal = Hiss(layer.q, length, pitch); break;
            case Layer::Source::Speech: signal = Speak(layer.text, length, pitch, layer.size, dice); break;
            case Layer::Source::OtherSound:
                // The key is a transposition here. Just the layers of the other sound's first
                // variant are taken; its level, reverb and loop have no part in this.
                signal = Mix(recipes.at(layer.text).variants[0].layers, key, depth + 1);
                break;
        }
        if (isBed) {
            FadeAsBed(signal);
        } else if (!layer.shape.IsEmpty()) {
            Shape(signal, layer.shape);
        }
        return signal;
    }

    Signal Strike(const Layer& layer, float key, float length) {
        // For a drum, `program` is the key that picks it from the kit, so the pitch passed in
        // leaves it as it is.
        Note note{0, length, DRUM_KIT, layer.program};
        Contour bend;
        if (layer.source == Layer::Source::Instrument) {
            // A glide is bent from its middle, where the instrument sounds most like itself.
            note.program = layer.program;
            // Only whole keys can be struck, and the bend makes up the rest. From key 60 with a
            // glide that is at 6 halfway and 12 at the end, key 66 is struck and bent from -6 to
            // 6.
            note.key = static_cast<int>(std::lround(key + layer.bend.At(0.5f)));
            constexpr int POINTS = 128;
            for (int i = 0; i <= POINTS; ++i)
                bend.points.push_back(key - static_cast<float>(note.key) +
                                      Detuning(layer, static_cast<float>(i) / POINTS, length));
        }
        try {
            Signal signal = orchestra.Play({&note, 1}, bend);
            // A shape already brings the note to nothing at its length, so it leaves no room for a
            // ring.
            Damp(signal, length, layer.shape.IsEmpty() ? layer.ring : 0);
            return signal;
        } catch (const std::runtime_error& error) {
            // Adds the recipe's path and line, which the orchestra does not know.
            throw BakeError(path, layer.line, error.what());
        }
    }

    static Signal Tone(const std::vector<float>& harmonics, float length, const auto& pitch) {
        Signal signal(ToSamples(length));
        float phase = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            const float hertz = ToHertz(pitch(SecondsAt(i) / length));
            // Adding up the phase keeps the wave unbroken while the pitch moves. Taking off whole
            // turns keeps it precise and does not disturb the harmonics, which are whole
            // multiples.
            phase = std::fmod(phase + TURN * hertz / SAMPLE_RATE, TURN);
            for (float number = 1; const float strength : harmonics) {
                // Harmonics close to half the sample rate or above it are left out, as they would
                // fold back as false tones.
                if (hertz * number < SAMPLE_RATE * 0.45f) signal[i] += strength * std::sin(phase * number);
                ++number;
            }
        }
        return signal;
    }

    /// Two filters in a row keep the fizz far above the band out.
    Signal Hiss(float q, float length, const auto& pitch) {
        Signal signal(ToSamples(length));
        Filter band, fizz;
        float evening = 1;
        for (size_t i = 0; i < signal.size(); ++i) {
            if (i % 32 == 0) {
                const float hertz = ToHertz(pitch(SecondsAt(i) / length));
                band.Tune(hertz, q);
                fizz.Tune(hertz * 3);
                // At 4000 Hz the factor is 0.5, at 250 Hz it is 2.
                evening = std::sqrt(1000 / hertz);  // A higher band is wider, and would be louder.
            }
            signal[i] = fizz.Step(band.Step(dice.Next()).band).low * evening;
        }
        return signal;
    }

    const std::string& path;
    const Recipes& recipes;
    Orchestra orchestra;
    // Every draw moves this on for the notes, repeats and layers that follow, so the order of
    // rendering is part of the result.
    Noise dice{0};
    float loop = 0;
};

std::vector<Output> BakeSounds(const std::string& path, const std::string& text) {
    const Recipes recipes = ReadRecipes(engine::ParseYaml(text, path));
    // "a/b.sound.yaml" gives the folder "a/b", and its sound "hit" becomes "a/b/hit.ogg", or
    // "hit1.ogg" and "hit2.ogg" if it has two variants.
    const std::string folder = path.substr(0, path.rfind(".sound.yaml"));
    Studio studio(path, recipes);
    std::vector<Output> outputs;
    for (const auto& [name, recipe] : recipes) {
        // Such a sound gets no file of its own, but other recipes can still name it in "use".
        if (name.starts_with('_')) continue;
        for (size_t i = 0; i < recipe.variants.size(); ++i) {
            const std::string numbered = recipe.variants.size() > 1 ? name + std::to_string(i + 1) : name;
            outputs.push_back({fmt::format("{}/{}.ogg", folder, numbered),
                               EncodeOgg(studio.Render(numbered, recipe, recipe.variants[i]), OGG_QUALITY)});
        }
    }
    return outputs;
}

}  // namespace

std::vector<Job> PlanSounds(const Sources& sources, const std::string& path) {
    const std::string text = sources.Read(path);
    // The job holds its own copies of the path and text, so it can run after this function's
    // locals are gone.
    return {{path, {text}, [=] { return BakeSounds(path, text); }}};
}

}  // namespace tools::inline bake::sound
