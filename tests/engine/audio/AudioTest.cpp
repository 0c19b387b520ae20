/*
 * Tests playback in two ways: by the frame clock alone, through play times and the lists of
 * started and looping clips, and by ear, through samples from a loopback device. Tests that listen
 * call `Audio::OpenLoopback` first and then use `Hear`, which moves frames and samples on
 * together. Loudness is compared as a ratio to a plain recording where possible, so few absolute
 * levels matter. `Likeness` compares a recording with the decoded clip.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggReader.h"
#include "engine/render/RenderModule.h"
#include "tests/support/AppTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two seconds of steady hiss, which is held whole, and a loop long enough to be streamed.
constexpr const char* HISS = "audio/looks#spray";
constexpr const char* WALTZ = "audio/toys#carousel";

class AudioTest : public AppTest {
protected:
    struct Heard {
        std::vector<float> left, right;
    };

    // Started for every test, but without a device: a test that needs sound opens the loopback
    // itself.
    AudioTest() { StartAudioModule(); }

    // Every call makes a new object, so sources from earlier calls in a test play on unless they
    // are stopped or destroyed.
    static AudioSource& Source(const char* clip) {
        AudioSource& source = Object::Create("Source").AddComponent<AudioSource>();
        source.clip = Asset<AudioClip>::Load(clip);
        return source;
    }

    /// Runs the frames and the loopback device side by side.
    static Heard Hear(double seconds) {
        Heard heard;
        for (int frame = RoundToInt(seconds / FRAME); frame > 0; --frame) {
            RunFrames();
            // Asks for just one frame's worth of samples, so that neither clock runs ahead of the
            // other.
            const std::vector<float> samples = Audio::RenderLoopback(RoundToInt(Audio::LOOPBACK_RATE * FRAME));
            // Samples alternate between the channels, left first.
            for (size_t i = 0; i < samples.size(); ++i) (i % 2 ? heard.right : heard.left).push_back(samples[i]);
        }
        return heard;
    }

    /// Half a second of `source` played from `place`, after it has been quiet long enough for the mixer to empty.
    static Heard HearFrom(AudioSource& source, Vec3 place) {
        source.Stop();
        Hear(0.2);
        source.Owner().SetPosition(place);
        source.Play();
        return Hear(0.5);
    }

    // The root of the mean square. It needs at least one sample, as it divides by their number.
    static float Level(const std::vector<float>& samples) {
        double power = 0;
        for (const float sample : samples) power += sample * sample;
        return static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
    }

    /// How alike what was heard is to the clip looping from `start`, once the mixer's small delay is allowed for.
    static float Likeness(const std::vector<float>& heard, const AudioClip& clip, double start) {
        // A normalised correlation: about 1 for the same sound and near 0 for unrelated ones.
        // Loudness cancels out, since at half volume both the product and the level of what was
        // heard are halved.
        OggReader reader(clip.file);
        reader.Seek(std::llround(start * clip.sampleRate));
        const auto decoded = reader.Read(std::ssize(heard), true);
        const std::vector<float> expected(decoded.begin(), decoded.end());
        double best = 0;
        for (size_t lag = 0; lag < 64; ++lag) {
            double product = 0;
            // Every sixteenth sample is enough for a good estimate and saves time; the factor 16
            // brings the sum back to full size.
            for (size_t i = lag; i < heard.size(); i += 16) product += heard[i] * expected[i - lag] * 16;
            best = std::max(best, product);
        }
        return static_cast<float>(best / static_cast<double>(heard.size()) / Level(heard) / Level(expected));
    }
};

TEST_F(AudioTest, PlaybackRunsOnTheFrameClockWithNoDevice) {
    AudioSource& source = Source(HISS);
    // At double pitch the two-second clip lasts one second.
    source.pitch = 2;
    source.PlayDelayed(0.5f);
    RunSeconds(0.4);
    // A source that waits for its delay already counts as playing, but has not been listed as
    // started.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Audio::TakeStarted(), IsEmpty());

    RunSeconds(0.6);
    // One second has passed, half of it waiting; the other half at double pitch covers one second
    // of the clip.
    EXPECT_NEAR(source.PlayTime(), 1, 0.01);
    EXPECT_THAT(Audio::TakeStarted(), ElementsAre(HISS));

    App::SetPaused(true);
    // Longer than the rest of the clip, so a clock that ran on during the pause would show.
    RunSeconds(3);
    App::SetPaused(false);
    EXPECT_NEAR(source.PlayTime(), 1, 0.01);
    // The second of clip that is left takes 0.5 seconds at this pitch.
    RunSeconds(0.55);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
}

TEST_F(AudioTest, APitchChangedWhileALoopPlaysTakesEffectAtOnce) {
    AudioSource& source = Source(HISS);
    source.loop = true;
    source.Play();
    const std::pair<float, double> legs[] = {{1, 0.5}, {2, 0.9}, {0.5, 1.1}, {1.5, 0.2}};
    // Sums what each leg covers at its own pitch: 0.5, 2.3, 2.85 and 3.15 seconds, which in a
    // two-second loop are the places 0.5, 0.3, 0.85 and 1.15. Applying the new pitch to time
    // already played would give other places.
    double expected = 0;
    for (const auto [pitch, seconds] : legs) {
        source.pitch = pitch;
        RunSeconds(seconds);
        expected += pitch * seconds;
        EXPECT_NEAR(source.PlayTime(), std::fmod(expected, source.clip->Duration()), 0.03) << pitch;
    }
}

TEST_F(AudioTest, ALoopIsListedWhileItCanBeHeard) {
    AudioSource& source = Source(HISS);
    source.loop = true;
    source.group = "Music";
    source.Play();
    // A one-shot from the same source is no loop and must not be listed.
    source.PlayOneShot(Asset<AudioClip>::Load("audio/ui#click"));
    // Well past the clip's end, so the loop has come round by then.
    RunSeconds(5);
    EXPECT_THAT(Audio::Looping(), ElementsAre(HISS));
    AudioMixer::SetVolume("Music", AudioMixer::SILENT);
    EXPECT_THAT(Audio::Looping(), IsEmpty());

    source.Owner().SetActive(false);
    // A source on an inactive object does not start.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumesMultiply) {
    Audio::OpenLoopback();
    AudioSource& source = Source(HISS);
    source.group = "Effects";
    // Stops the source and lets the mixer empty first, so that no earlier shot adds to the level.
    const auto level = [&](float scale, int shots = 1) {
        source.Stop();
        Hear(0.2);
        for (int i = 0; i < shots; ++i) source.PlayOneShot(source.clip, scale);
        return Level(Hear(0.5).left);
    };
    const float plain = level(1);
    // Guards the ratios below, which would mean nothing if `plain` were silence.
    ASSERT_GT(plain, 0.005);
    EXPECT_NEAR(level(2) / plain, 2, 0.05);
    // Three equal waves in step add up to three times the level; out of step, hiss would only
    // reach about 1.7 times.
    EXPECT_NEAR(level(1, 3) / plain, 3, 0.05) << "one-shots overlap, and start on one sample";
    AudioMixer::SetVolume("Effects", -6);
    AudioListener::SetVolume(0.5f);
    // -6 decibels is a factor of about 0.5, and the listener's 0.5 makes it 0.25.
    EXPECT_NEAR(level(1) / plain, 0.25, 0.01);
}

TEST_F(AudioTest, ASpatialSourceFadesWithDistanceAndLeansToItsSide) {
    Audio::OpenLoopback();
    Make("{position: [100, 0], components: [AudioListener]}");
    AudioSource& source = Source(HISS);
    source.spatial = true;
    // Measured at the listener's own place, as the full level for the rest.
    const float near = Level(HearFrom(source, {100, 0, 0}).left);
    // Moved along y, so that only the distance changes and not the balance between the sides.
    EXPECT_NEAR(Level(HearFrom(source, {100, 10.5, 0}).left) / near, 0.5, 0.02);
    // At 21 units nothing is left to hear, even in the channel on the source's side.
    EXPECT_LT(Level(HearFrom(source, {121, 0, 0}).right), near / 1000);
    // Ten units to the right the right channel must lead, but the left must not fall silent.
    const Heard aside = HearFrom(source, {110, 0, 0});
    EXPECT_THAT(Level(aside.right) / Level(aside.left), testing::AllOf(testing::Gt(1.2), testing::Lt(4)));
}

TEST_F(AudioTest, WithoutAListenerTheMainCameraHears) {
    StartRenderModule();
    Audio::OpenLoopback();
    Make("{name: Camera, position: [100, 0, 0], components: [Camera]}");
    AudioSource& source = Source(HISS);
    source.spatial = true;
    const auto levelAt = [&](float x) { return Level(HearFrom(source, {x, 0, 0}).left); };
    const float near = levelAt(100);
    ASSERT_GT(near, 0.005);
    // The camera is 100 units away, out of hearing.
    EXPECT_LT(levelAt(0), near / 1000);
    // The camera stays where it is, so hearing the source at 0 now shows that the listener has
    // taken over from it.
    Make("{position: [0, 0], components: [AudioListener]}");
    EXPECT_NEAR(levelAt(0) / near, 1, 0.02);
}

TEST_F(AudioTest, ClipsStartFromAnOffsetAndLoopWithoutAGap) {
    Audio::OpenLoopback();
    for (const char* name : {HISS, WALTZ}) {
        AudioSource& source = Source(name);
        source.loop = true;
        // Half a second before the end, so that the loop comes round while it is being heard. A
        // gap there would shift all that follows and lower the likeness.
        const float start = source.clip->Duration() - 0.5f;
        source.Play(start);
        RunFrames();
        // Read after the first frame, which moves the clip on before any sample has been taken.
        const double begun = source.PlayTime();
        EXPECT_GT(Likeness(Hear(3).left, *source.clip, begun), 0.95) << name;
        source.Owner().DestroyNow();
        Hear(0.2);
        // Destroying the owner must silence the loop, which would never end by itself.
        EXPECT_LT(Level(Hear(0.1).left), 1e-5) << name;
    }
}

TEST_F(AudioTest, AStreamThatRanDryGoesOn) {
    Audio::OpenLoopback();
    Source(WALTZ).Play();
    Hear(0.2);
    // Four seconds of samples without a single frame in between, which uses up what the stream had
    // ready.
    Audio::RenderLoopback(Audio::LOOPBACK_RATE * 4);
    EXPECT_GT(Level(Hear(0.5).left), 0.01);
}

TEST_F(AudioTest, PausingTheAppSilencesIt) {
    Audio::OpenLoopback();
    Source(HISS).Play();
    App::SetPaused(true);
    // Three seconds of pause are longer than the clip, so the sound heard afterwards shows that it
    // stood still meanwhile.
    EXPECT_EQ(Level(Hear(3).left), 0);
    App::SetPaused(false);
    EXPECT_GT(Level(Hear(0.5).left), 0.005);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsRefused) {
    // One clip below has no entry at all; this one exists but does not hold audio.
    WriteContent("broken.ogg", "not a sound");
    EXPECT_THROW(Asset<AudioClip>::Load("audio/ui#nothing"), ContentError);
    EXPECT_THROW(Asset<AudioClip>::Load("broken"), ContentError);
}

// The library's silent stand-in for a missing device keeps time by the wall clock: set forward a day, it mixes the day
// at once, and the game cannot close for minutes.
TEST_F(AudioTest, TheLibrarysSilentStandInIsNoDevice) {
    // Set before the device is opened, so that the library finds it, and it stays set for the rest
    // of the process.
    setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_FALSE(Audio::OpenDevice());
}

}  // namespace
}  // namespace tests
