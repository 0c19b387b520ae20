/*
 * Synthesises a voice letter by letter. Spell turns the text into target mouths, and Speak lets
 * one current mouth drift towards them, stride by stride. For each stride Harmonics derives the
 * strengths of a stack of sines, to which Speak adds filtered noise as breath.
 */
#include "tools/bake/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::inline bake::sound {
namespace {

/// How the mouth stands for a letter.
struct Mouth {
    char letter;
    /// Length, relative to a vowel.
    float share;
    /// The two resonances that tell vowels apart, in hertz; 0 to take those of the next letter.
    float first, second;
    // The combined strength that Harmonics gives the sines; 0 for a letter made of breath alone.
    float voicing;
    float breath = 0;
    /// Where the breath hisses; 0 for the second resonance.
    float hiss = 0;
};

// Needs one row for each of VOICE_LETTERS, whose length sets the size; Spell finds rows by letter,
// but falls back on the first one.
constexpr std::array<Mouth, VOICE_LETTERS.size()> MOUTHS{{
    {'a', 1, 1100, 1750, 1},
    {'e', 1, 720, 2550, 0.9f},
    {'i', 1, 450, 3200, 0.8f},
    {'o', 1, 680, 1150, 0.95f},
    {'u', 1, 460, 950, 0.8f},
    {'m', 0.5f, 300, 700, 0.4f},
    {'n', 0.4f, 320, 1500, 0.35f},
    {'l', 0.4f, 430, 1600, 0.5f},
    {'w', 0.5f, 380, 800, 0.55f},
    {'y', 0.5f, 380, 3200, 0.55f},
    {'r', 0.4f, 520, 1450, 0.6f},
    {'h', 0.45f, 0, 0, 0.03f, 0.5f},
    {'b', 0.35f, 280, 900, 0.06f},
    {'d', 0.35f, 280, 2300, 0.06f, 0.06f, 4000},
    {'g', 0.35f, 280, 2000, 0.06f, 0.08f},
    {'p', 0.35f, 350, 900, 0, 0.15f},
    {'t', 0.35f, 350, 2300, 0, 0.2f, 5000},
    {'k', 0.35f, 350, 2200, 0, 0.25f},
    {'s', 0.6f, 0, 0, 0, 0.3f, 6500},
    {'f', 0.6f, 0, 0, 0, 0.2f, 3500},
    {' ', 0.5f, 0, 0, 0},
}};

constexpr size_t HARMONICS = 24;
/// Samples between two looks at the mouth; the harmonics glide from one to the next.
constexpr size_t STRIDE = 64;

// Goes backwards so that borrowed resonances pass through several letters: in `sha` the `h` takes
// 1100 and 1750 from `a`, then `s` takes them from `h`. At the end of the text those of `a` serve.
// Every letter must be one of VOICE_LETTERS.
std::vector<Mouth> Spell(std::string_view text) {
    std::vector<Mouth> mouths(text.size());
    const Mouth* next = &MOUTHS[0];
    for (size_t i = text.size(); i-- > 0; next = &mouths[i]) {
        mouths[i] = *std::ranges::find(MOUTHS, text[i], &Mouth::letter);
        if (mouths[i].first > 0) continue;
        mouths[i].first = next->first;
        mouths[i].second = next->second;
    }
    return mouths;
}

/// The strength of each harmonic of `pitch`; together they have the power of the mouth's voicing.
std::array<float, HARMONICS> Harmonics(const Mouth& mouth, float pitch, float size) {
    std::array<float, HARMONICS> levels{};
    float power = 1e-9f;
    for (size_t i = 0; i < HARMONICS; ++i) {
        // Scaling the frequency instead of the resonances has the inverse effect: at size 2 a
        // resonance of 1000 Hz is met at 500.
        const float number = static_cast<float>(i + 1), hertz = pitch * number * size;
        const auto resonance = [hertz](float centre, float width) {
            const float off = (hertz - centre) / width;
            return 1 / (1 + off * off);
        };
        // A low first resonance means a nearly closed mouth, which dulls the upper ones: for `u`,
        // 460 / 600 squared leaves about 0.59 of them.
        const float openness = std::min(mouth.first / 600, 1.f);
        const float upper = 0.7f * resonance(mouth.second, 300) + 0.12f * resonance(3900, 450);
        const float level = (i == 0 ? 0.35f : 0) + resonance(mouth.first, 230) + upper * openness * openness;
        // Fades harmonics out between 5000 and 7000 Hz, so that high notes cannot fold back from
        // beyond half the sample rate.
        levels[i] = level / std::sqrt(number) * std::clamp((7000 - pitch * number) / 2000, 0.f, 1.f);
        power += levels[i] * levels[i];
    }
    for (float& level : levels) level *= mouth.voicing / std::sqrt(power);
    return levels;
}

}  // namespace

// The text needs at least one letter and `seconds` must be above 0, as progress is divided by it.
Signal Speak(std::string_view text, float seconds, const std::function<float(float)>& key, float size, Noise& noise) {
    const std::vector<Mouth> mouths = Spell(text);
    float shares = 0;
    for (const Mouth& mouth : mouths) shares += mouth.share;

    // Adds time for the voice to die away and rounds up to whole strides, which the inner loop
    // fills completely.
    Signal signal((ToSamples(seconds + 0.08) / STRIDE + 1) * STRIDE);
    Mouth now = mouths[0];
    now.voicing = now.breath = 0;
    std::array<float, HARMONICS> levels{};
    Filter breath;
    size_t letter = 0;
    float letterEnd = mouths[0].share, phase = 0, waver = 0;
    for (size_t start = 0; start < signal.size(); start += STRIDE) {
        // Letters share the time by weight: in `la`, `l` has 0.4 of 1.4 and so lasts 29% of it.
        const float progress = static_cast<float>(start) / SAMPLE_RATE / seconds;
        while (letter + 1 < mouths.size() && progress * shares >= letterEnd) letterEnd += mouths[++letter].share;
        const Mouth& goal = mouths[letter];
        const bool silent = progress >= 1;
        // In a pause the resonances wait until the voice has nearly faded, or the move to the next
        // letter would be heard.
        if (goal.letter != ' ' || now.voicing < 0.1f) {
            // Covers 7% of the remaining way per stride, which is half of it in about 15 ms.
            now.first += (goal.first - now.first) * 0.07f;
            now.second += (goal.second - now.second) * 0.07f;
        }
        now.voicing += ((silent ? 0 : goal.voicing) - now.voicing) * 0.13f;
        now.breath += ((silent ? 0 : goal.breath + 0.04f * goal.voicing) - now.breath) * 0.16f;
        breath.Tune(goal.hiss > 0 ? goal.hiss : now.second / size, 1.8f);

        // No living throat holds a pitch exactly, and each syllable scoops up to its note.
        waver += (noise.Next() - waver) * 0.04f;
        // Lowers the pitch by 0.84 of a key at no voicing, and by nothing from 0.7 upwards.
        const float scoop = std::min(now.voicing - 0.7f, 0.f) * 1.2f;
        const float pitch = ToHertz(key(std::min(progress, 1.f)) + waver + scoop);
        const std::array<float, HARMONICS> next = Harmonics(now, pitch, size);
        for (size_t i = 0; i < STRIDE; ++i) {
            // The phase runs on across strides, so a change of pitch makes no click.
            phase = std::fmod(phase + TURN * pitch / SAMPLE_RATE, TURN);
            const float blend = static_cast<float>(i) / STRIDE, twiceCosine = 2 * std::cos(phase);
            float sample = breath.Step(noise.Next()).band * now.breath * 2, below = 0, sine = std::sin(phase);
            for (size_t h = 0; h < HARMONICS; ++h) {
                sample += sine * (levels[h] + (next[h] - levels[h]) * blend);
                // Steps from one harmonic to the next by sin((n+1)x) = 2 cos(x) sin(nx) -
                // sin((n-1)x), which spares a sine call for each.
                below = std::exchange(sine, twiceCosine * sine - below);
            }
            signal[start + i] = sample * 0.3f;
        }
        levels = next;
    }
    return signal;
}

}  // namespace tools::inline bake::sound
