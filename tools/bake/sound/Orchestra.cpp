/*
 * Renders notes to one dry channel with FluidSynth. `Play` turns each note into a strike and a
 * release, sorts these by sample, and then renders block by block, setting the bend and acting on
 * whatever is due before each block. The synthesiser is made at the first call and kept, all on
 * channel 0, so `Play` must leave it silent and reset what an earlier call set. The lookups beside
 * it turn names and written drum notes into the numbers that `Play` expects.
 */
#include "tools/bake/sound/Orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

namespace tools::inline bake::sound {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// Semitones either way at the ends of the pitch wheel. The synthesiser is told the same range, or
// bends would come out at the wrong size.
constexpr int BEND_RANGE = 24;
constexpr int DRUM_BANK = 128;
/// The synthesiser acts on events only between blocks of this many samples.
constexpr size_t BLOCK = 64;
// Seconds after the last release at which rendering stops, even if something still rings.
constexpr double LONGEST_RELEASE = 3;
/// The font's harp rings on into the next chord; this shortens its release (1200 to a halving).
constexpr int HARP = 46;
// Two halvings, so a quarter of the font's own release.
constexpr float HARP_DAMPING = -2400;

constexpr std::pair<std::string_view, int> INSTRUMENTS[] = {
    {"piano", 0},       {"epiano", 4},    {"celesta", 8},       {"glockenspiel", 9}, {"musicbox", 10},
    {"vibraphone", 11}, {"marimba", 12},  {"xylophone", 13},    {"bells", 14},       {"organ", 16},
    {"accordion", 21},  {"guitar", 24},   {"electric", 27},     {"overdrive", 29},   {"bass", 32},
    {"pizzicato", 45},  {"harp", 46},     {"timpani", 47},      {"strings", 48},     {"choir", 52},
    {"trumpet", 56},    {"tuba", 58},     {"mutedtrumpet", 59}, {"brass", 61},       {"bassoon", 70},
    {"clarinet", 71},   {"flute", 73},    {"whistle", 78},      {"ocarina", 79},     {"calliope", 82},
    {"pad", 89},        {"kalimba", 108}, {"tinkle", 112},      {"agogo", 113},      {"steeldrum", 114},
    {"woodblock", 115}, {"tom", 117},     {"applause", 126},    {"pickbass", 33},    {"slapbass", 36},
    {"synthbass", 38},  {"square", 80},
};

struct Drum {
    std::string_view name;
    int key;
    /// The note that stands for it in a score: the white keys from middle C up.
    int written;
    /// How hard it is struck there, so that the kit is in balance.
    float force;
};

constexpr Drum DRUMS[] = {
    {"kick", 36, 60, 1},         {"snare", 38, 62, 0.85f},   {"clap", 39, 64, 0.85f},      {"hat", 42, 65, 0.8f},
    {"openhat", 46, 67, 0.7f},   {"shaker", 82, 69, 0.8f},   {"tambourine", 54, 71, 0.7f}, {"stick", 37, 72, 0.9f},
    {"highblock", 76, 74, 0.8f}, {"lowblock", 77, 76, 0.8f}, {"highconga", 63, 77, 0.9f},  {"lowconga", 64, 79, 0.9f},
    {"crash", 49, 81, 0.7f},     {"triangle", 81, 83, 0.6f}, {"sleigh", 83, 84, 0.9f},
};

/// Guards the making and freeing of synthesisers, which share tables.
std::mutex setUp;

}  // namespace

std::optional<int> FindInstrument(std::string_view name) {
    for (const auto& [known, program] : INSTRUMENTS)
        if (known == name) return program;
    return std::nullopt;
}

std::optional<int> FindDrum(std::string_view name) {
    const Drum* drum = std::ranges::find(DRUMS, name, &Drum::name);
    return drum == std::end(DRUMS) ? std::nullopt : std::optional(drum->key);
}

// Start and length are kept, and the velocity is scaled and cut to a whole number: a snare written
// at 90 is struck at 90 * 0.85 = 76.
Note AsWrittenDrum(Note note) {
    const Drum* drum = std::ranges::find(DRUMS, note.key, &Drum::written);
    if (drum == std::end(DRUMS)) throw std::runtime_error("the kit is written on the white keys from C to c'");
    return {note.start, note.length, DRUM_KIT, drum->key,
            static_cast<int>(static_cast<float>(note.velocity) * drum->force)};
}

struct Orchestra::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* fluid = nullptr;
    // Keeps this value if the font fails to load. The constructor does not throw for it; `Play`
    // checks it on every call.
    int font = FLUID_FAILED;

    Synth() {
        const std::lock_guard lock(setUp);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        // The settings come before the synthesiser, which is built from them. Its own effects are
        // off because the sound has to stay dry until it is mastered.
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings, off, 0);
        fluid = new_fluid_synth(settings);
        font = fluid_synth_sfload(fluid, SOUND_FONT, 0);
        fluid_synth_pitch_wheel_sens(fluid, 0, BEND_RANGE);
    }

    ~Synth() {
        const std::lock_guard lock(setUp);
        // The synthesiser goes first, as it still refers to the settings.
        delete_fluid_synth(fluid);
        delete_fluid_settings(settings);
    }

    // Programs from 128 up are kits in the drum bank, so 128 is preset 0 of bank 128. Pinning
    // keeps the preset's samples loaded when the channel moves on to another instrument.
    void Strike(const Note& note) const {
        const int bank = note.program >= DRUM_KIT ? DRUM_BANK : 0, preset = note.program % DRUM_KIT;
        if (fluid_synth_pin_preset(fluid, font, bank, preset) != FLUID_OK)
            throw std::runtime_error(fmt::format("the sound font has no program {} in bank {}", preset, bank));
        fluid_synth_program_select(fluid, 0, font, bank, preset);
        // This setting belongs to the channel and outlasts the note, so it is put back to 0 for
        // everything but the harp. It must precede the strike to shape the new voice.
        fluid_synth_set_gen(fluid, 0, GEN_VOLENVRELEASE, note.program == HARP ? HARP_DAMPING : 0);
        fluid_synth_noteon(fluid, 0, note.key, note.velocity);
    }

    void RenderBlock(Signal& signal) const {
        std::array<float, BLOCK> left, right;
        fluid_synth_write_float(fluid, BLOCK, left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < BLOCK; ++i) signal.push_back(left[i] + right[i]);
    }
};

// Both are defined here because `unique_ptr` needs the whole of `Synth` to delete it.
Orchestra::Orchestra() = default;
Orchestra::~Orchestra() = default;

Signal Orchestra::Play(std::span<const Note> notes, const Contour& bend) {
    if (!synth) synth = std::make_unique<Synth>();
    if (synth->font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load the sound font {}", SOUND_FONT));

    struct Cue {
        size_t sample;
        bool strikes;
        const Note* note;
    };
    std::vector<Cue> cues;
    for (const Note& note : notes) {
        if (note.key < 0 || note.key > 127) throw std::runtime_error("a note is beyond the instruments' range");
        cues.push_back({ToSamples(note.start), true, &note});
        // At least one block after the strike, so that the two never fall before the same block
        // and even the shortest note is heard.
        cues.push_back({ToSamples(note.start) + std::max(ToSamples(note.length), BLOCK), false, &note});
    }
    if (cues.empty()) return {};
    // At the same sample a release sorts before a strike, so a key repeated without a gap is let
    // go and then struck afresh.
    std::ranges::stable_sort(cues, {}, [](const Cue& cue) { return std::pair(cue.sample, cue.strikes); });

    Signal signal;
    // The last cue is a release, at least one block in, so dividing by `end` below is sound.
    const size_t end = cues.back().sample;
    // How many notes hold each key. Where two overlap on one key, the first to end only lowers the
    // count, and the key is released with the last.
    std::array<int, 128> held{};
    for (auto cue = cues.begin(); signal.size() < end + ToSamples(LONGEST_RELEASE); synth->RenderBlock(signal)) {
        const float semitones = bend.At(static_cast<float>(signal.size()) / static_cast<float>(end));
        // The first block sets the wheel even without a bend, which clears what the last call
        // left. Twelve semitones give 8192 + 4096 = 12288; a full 24 would give 16384, one too
        // many, hence the clamp.
        if (signal.empty() || !bend.IsEmpty())
            fluid_synth_pitch_bend(synth->fluid, 0, std::clamp(8192 + int(semitones / BEND_RANGE * 8192), 0, 16383));
        if (cue == cues.end() && fluid_synth_get_active_voice_count(synth->fluid) == 0) break;
        // A cue waits for the first block that starts at or after its sample, so it can be up to
        // 63 samples late.
        for (; cue != cues.end() && cue->sample <= signal.size(); ++cue) {
            int& count = held.at(cue->note->key);
            count += cue->strikes ? 1 : -1;
            if (cue->strikes) synth->Strike(*cue->note);
            if (count == 0) fluid_synth_noteoff(synth->fluid, 0, cue->note->key);
        }
    }

    // Whatever still rings is faded here and kept out of the next call.
    const size_t fade = std::min(ToSamples(0.05), signal.size() / 2);
    // Runs backwards from the last sample, which becomes 0.
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    fluid_synth_all_sounds_off(synth->fluid, 0);
    Signal discarded;
    // One block is drawn and thrown away, so that no remainder opens the next signal.
    synth->RenderBlock(discarded);
    return signal;
}

}  // namespace tools::inline bake::sound
