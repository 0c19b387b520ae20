/*
 * Bakes short sounds and scores and measures the decoded result, then measures the game's own
 * baked effects and tunes in the same way. Decode turns an Ogg file into one signal per channel,
 * Strength finds how loud a pitch is in it, and ExpectClean looks for clipping and clicks. The
 * fixture's Bake writes its outputs to the content folder, where Content::File finds them.
 */
#include "engine/audio/OggReader.h"
#include "engine/content/Yaml.h"
#include "tests/support/AppTest.h"
#include "tests/support/SourceTree.h"
#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Recipe.h"
#include "tools/bake/sound/SoundBakers.h"

namespace tests {
namespace {

using namespace tools::bake::sound;
using tools::Sources;

constexpr const char* SCORE_HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n";

Channels Decode(const std::filesystem::path& file) {
    OggReader reader(file);
    const auto samples = reader.Read(reader.Frames());
    Channels channels(reader.Channels(), Signal(reader.Frames()));
    // For a mono file front and back are the same signal. The samples are interleaved: in stereo,
    // sample 5 goes to side 5 % 2 = 1 at frame 5 / 2 = 2.
    float* sides[] = {channels.front().data(), channels.back().data()};
    for (size_t i = 0, count = channels.size(); i < samples.size(); ++i)
        sides[i % count][i / count] = samples[i] / 32768.f;
    return channels;
}

/// The amplitude of one frequency between two times.
double Strength(const Signal& signal, double hertz, double from, double to) {
    // Correlates the signal with a cosine and a sine, so that the phase of the tone does not
    // matter. The factor 2 / samples makes a steady tone of amplitude 0.3 come out near 0.3. An
    // interval that runs past the end throws, through at().
    double real = 0, imaginary = 0;
    for (size_t i = ToSamples(from); i < ToSamples(to); ++i) {
        const double angle = TURN * hertz * static_cast<double>(i) / SAMPLE_RATE;
        real += signal.at(i) * std::cos(angle);
        imaginary += signal.at(i) * std::sin(angle);
    }
    return 2 * std::hypot(real, imaginary) / static_cast<double>(ToSamples(to - from));
}

/// How sharply the wave bends at a sample, counted round the loop.
float Kink(const Signal& signal, int at) {
    const auto sample = [&](int i) { return signal[Wrap(i, static_cast<int>(signal.size()))]; };
    // The second difference: zero on a straight line, and 1 for the samples 0, 0.5, 0.
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

void ExpectClean(const Channels& channels, bool loops) {
    for (const Signal& signal : channels) {
        float peak = 0;
        for (const float sample : signal) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(peak, 0.97) << "it clips";
        if (!loops) {
            EXPECT_LT(std::abs(signal.front()), 0.01) << "it starts with a click";
            EXPECT_LT(std::abs(signal.back()), 0.002) << "it ends with a click";
            continue;
        }
        float usual = 0;
        // Takes the sharpest bend near the seam as the measure, on both sides of it: `at` = 2
        // looks at sample 2 and at the third from the end. The samples next to the seam are left
        // out. The 0.004 added below is the limit that remains for a loop that is almost silent
        // there.
        for (int at = 2; at < 200; ++at) usual = std::max({usual, Kink(signal, at), Kink(signal, -at - 1)});
        EXPECT_LT(std::max(Kink(signal, -1), Kink(signal, 0)), usual * 1.5 + 0.004) << "its seam clicks";
    }
}

class SoundBakeTest : public AppTest {
protected:
    /// Bakes a source into the test's content folder.
    void Bake(const std::string& path, const std::string& text) const {
        // Faults leave as exceptions, whether from planning or from running a job, and the test of
        // faults relies on that.
        WriteContent(path, text);
        const Sources sources(temporaryFolder / "content");
        for (const tools::Job& job : (path.ends_with(".abc") ? PlanScore : PlanSounds)(sources, path)) {
            for (const tools::Output& output : job.run()) WriteContent(output.path, output.bytes);
        }
    }
};

TEST_F(SoundBakeTest, EverySourceIsInTuneAndVariantsAreTransposed) {
    for (const char* source : {"play: vibraphone", "tone: soft", "say: uuu"}) {
        // The second variant is 12 semitones up, which doubles 440 Hz to 880. With two variants
        // the files are numbered from 1.
        Bake("a.sound.yaml", fmt::format("x: {{variants: [0, 12], layers: [{{{}, notes: A4, length: 0.4}}]}}", source));
        for (const auto& [file, hertz] : {std::pair("a/x1.ogg", 440), {"a/x2.ogg", 880}}) {
            const Signal signal = Decode(Content::File(file))[0];
            const double wanted = Strength(signal, hertz, 0.05, 0.25);
            // An octave below, and about half a semitone to either side. The time window skips the
            // start of the note, where the pitch may not be settled.
            for (const double ratio : {0.5, 0.97, 1.03})
                EXPECT_GT(wanted, 3 * Strength(signal, hertz * ratio, 0.05, 0.25)) << source << ' ' << file;
        }
    }
}

TEST_F(SoundBakeTest, ALoopHasItsExactLengthAndItsTailAtItsStart) {
    // The only note falls on the last beat, from 3.5 to 4 seconds, so its reverb can be heard at
    // the start only if it is carried round the loop. At 3 seconds the note has not begun.
    Bake("a.abc", SCORE_HEAD + std::string("%%mix reverb=0.5 tune/vibraphone\nK:C\nV:tune\nz4|z3 A|\n"));
    const Channels channels = Decode(Content::File("a.ogg"));
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels[0].size(), 4 * SAMPLE_RATE);
    EXPECT_GT(Strength(channels[0], 440, 0, 0.1), 20 * Strength(channels[0], 440, 3, 3.1) + 0.005);
}

TEST_F(SoundBakeTest, FaultsAreReportedWithFileAndLine) {
    const std::string score = SCORE_HEAD;
    const std::string cases[][3] = {
        {"a.sound.yaml", "x:\n  - {play: kazoo, notes: C4}", "a.sound.yaml:2: .*kazoo"},
        {"a.sound.yaml", "x:\n  - {noise: 500}\n  - {tone: sine, notes: C4 H4}", "a.sound.yaml:3: .*H4"},
        {"a.sound.yaml", "x:\n  - {noise: 500, lenght: 1}", "a.sound.yaml:2: .*lenght"},
        {"a.sound.yaml", "x:\n  - {say: zzz, notes: C4}", "a.sound.yaml:2: .*letters"},
        {"a.sound.yaml", "x:\n  - {use: x}", "a.sound.yaml:2: .*itself"},
        {"a.sound.yaml", "x:\n  - {tone: sine, notes: .}", "a.sound.yaml:2: .*no sound"},
        {"a.abc", score + "%%mix tune/flute\nK:C\nV:tune\nCDEF|CDE|CDEF|\n", "a.abc:8: .*Bar"},
        {"a.abc", score + "%%mix solo/flute\nK:C\nV:tune\nCDEF|\n", "a.abc:5: .*solo"},
        {"a.abc", score + "%%mix b/sing\nK:C\nV:a\nC4|C4|C4|\nV:b\nC4|C4|\n", "a.abc:5: .*whole number"},
    };
    for (const auto& [path, text, message] : cases) {
        EXPECT_THAT([&] { Bake(path, text); }, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(message)))
            << text;
    }
}

TEST_F(SoundBakeTest, TheGamesEffectsAreCleanAndAsLoudAsTheirRecipesAsk) {
    const ContentFolder sources(SourceDir() / "content");
    int checked = 0;
    for (const std::string& path : sources.List(".sound.yaml")) {
        for (const auto& [name, recipe] : ReadRecipes(sources.Read(path + ".sound.yaml"))) {
            // A recipe whose name starts with an underscore is skipped, as the condition fails at
            // once. The file name has a number only if there are several variants: `x.ogg` for
            // one, `x1.ogg` and `x2.ogg` for two.
            for (size_t i = 1; i <= recipe.variants.size() && name[0] != '_'; ++i, ++checked) {
                const std::string file =
                    fmt::format("{}/{}{}", path, name, recipe.variants.size() > 1 ? std::to_string(i) : "");
                SCOPED_TRACE(file);
                const Channels channels = Decode(Content::File(file + ".ogg"));
                const bool loops = recipe.loop > 0;
                ExpectClean(channels, loops);
                EXPECT_NEAR((loops ? SustainedLoudness : BurstLoudness)(channels), EFFECT_LOUDNESS + recipe.level, 2);
            }
        }
    }
    // Keeps the test from passing because it found few or no recipes.
    EXPECT_GT(checked, 110);
}

TEST_F(SoundBakeTest, TheGamesTunesAreCleanAndEvenlyLoud) {
    const std::vector<std::string> tunes = Content::Folder().List(".ogg", "audio/music/");
    ASSERT_FALSE(tunes.empty());
    for (const std::string& tune : tunes) {
        SCOPED_TRACE(tune);
        const Channels channels = Decode(Content::File(tune + ".ogg"));
        // A tune with karaoke in its path is checked as one that ends, the others as loops.
        ExpectClean(channels, tune.find("karaoke") == std::string::npos);
        // Music that comes from a place in the room is mono, and mixed 3 dB lower.
        EXPECT_NEAR(SustainedLoudness(channels), MUSIC_LOUDNESS - (channels.size() == 1 ? 3 : 0), 1);
    }
}

}  // namespace
}  // namespace tests
