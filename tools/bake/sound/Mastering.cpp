/*
 * Turns raw channels into a finished sound and encodes it as Ogg Vorbis. Apply softens each
 * channel, adds reverberation, then either folds the tail into the loop or trims it, brings the
 * whole to the target loudness and limits the peaks. The loudness functions share one measurement
 * of weighted power and differ in which stretches they count. All channels are taken to have the
 * length of the first.
 */
#include "tools/bake/sound/Mastering.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tools::inline bake::sound {
namespace {

/// Leaves room for the overshoot of the lossy encoding.
constexpr float PEAK_CEILING = 0.78f;
constexpr size_t BLOCK = SAMPLE_RATE / 100;

// The tiny offset keeps silence finite, at about -141 instead of minus infinity.
float ToLoudness(double power) {
    return static_cast<float>(-0.691 + 10 * std::log10(power + 1e-14));
}

/// The power, weighted as the ear does, of every run of `blocks` hundredths of a second.
std::vector<double> WindowPowers(const Channels& channels, size_t blocks) {
    // A sound shorter than one window is padded with silent blocks, so there is at least one
    // window and the maximum and the mean are defined.
    std::vector<double> energy(std::max(channels[0].size() / BLOCK + 1, blocks));
    for (const Signal& signal : channels) {
        Filter rumble(38, 0.5f), presence(1500);
        for (size_t i = 0; i < signal.size(); ++i) {
            const auto [low, band, high] = presence.Step(rumble.Step(signal[i]).high);
            // The band is raised by about 2 dB and the treble by about 4 dB.
            const float weighted = low + 1.26f * band + 1.585f * high;
            // The channels' energies add up, so the same signal on two sides measures 3 dB louder
            // than on one.
            energy[i / BLOCK] += weighted * weighted;
        }
    }
    std::vector<double> powers;
    // Windows start at every block and overlap, so a burst is found wherever it falls.
    for (auto first = energy.begin(); first + blocks <= energy.end(); ++first)
        powers.push_back(std::accumulate(first, first + blocks, 0.0) / static_cast<double>(blocks * BLOCK));
    return powers;
}

/// A small bright room: damped echoes side by side, then smeared. `spread` sets the two sides of a stereo pair apart.
Signal Reverberation(Signal dry, size_t spread) {
    // Makes room for 1.5 s of echoes after the sound has ended.
    dry.resize(dry.size() + ToSamples(1.5));
    Filter boom(280);
    for (float& sample : dry) sample = boom.Step(sample).high;

    Signal wet(dry.size());
    // Each line is a ring buffer that feeds back into itself. The delays differ so that their
    // echoes do not coincide.
    for (const size_t delay : {1103, 1193, 1277, 1361, 1427, 1493, 1559, 1619}) {
        Signal line(delay + spread);
        float damped = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at] * 0.3f;
            // Smooths what goes round again, so each echo is duller than the one before. The
            // feedback of 0.8 stays below 1, or the echoes would never die away.
            damped += (line[at] - damped) * 0.65f + 1e-20f;  // The offset keeps slow denormals away.
            line[at] = dry[i] + damped * 0.8f;
        }
    }
    // These stages run one after the other, each on the output of the last. They spread echoes in
    // time but pass all frequencies equally strongly, so they add no colour of their own.
    for (const size_t delay : {557, 443, 337, 223}) {
        Signal line(delay + spread);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * 0.5f;
            wet[i] = delayed - line[at] * 0.5f;
        }
    }
    return wet;
}

/// Takes out rumble, and 6 dB of the treble that makes bells and hisses tiring.
void Soften(Signal& signal) {
    Filter rumble(45), treble(4500);
    for (float& sample : signal) {
        const auto [low, band, high] = treble.Step(rumble.Step(sample + 1e-20f).high + 1e-20f);
        // Halving the treble takes off 6 dB, and 0.707 takes 3 dB off the band between.
        sample = low + 0.707f * band + 0.5f * high;
    }
}

void FoldIntoLoop(Signal& signal, size_t length) {
    // The tail sounds over the start of the next round, so the loop has no gap. With a length of
    // 100, sample 250 is added to sample 50. A shorter signal is padded with silence instead.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

/// The highest magnitude of any channel at each sample.
Signal Magnitudes(const Channels& channels) {
    Signal magnitudes(channels[0].size());
    for (const Signal& signal : channels)
        for (size_t i = 0; i < signal.size(); ++i) magnitudes[i] = std::max(magnitudes[i], std::abs(signal[i]));
    return magnitudes;
}

void TrimAndFade(Channels& channels) {
    const Signal magnitudes = Magnitudes(channels);
    // The threshold is about 0.4 % of the peak. In complete silence it is 0, nothing lies below
    // it, and nothing is trimmed.
    const float audible = std::ranges::max(magnitudes) * ToGain(-48);
    size_t length = magnitudes.size();
    while (length > 1 && magnitudes[length - 1] < audible) --length;

    const size_t lead = ToSamples(0.002), fadeOut = ToSamples(0.03);
    for (Signal& signal : channels) {
        // The fade covers the 30 ms after the last audible sample, so the audible part keeps its
        // level. The final sample is multiplied by 0.
        signal.resize(length + fadeOut);
        for (size_t i = 0; i < fadeOut; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
        // The encoder smears an attack backwards a little; it needs some silence to smear into.
        signal.insert(signal.begin(), lead, 0.f);
    }
}

/// Dips the gain smoothly round every peak above the ceiling.
void Limit(Channels& channels, bool loops) {
    Signal dip = Magnitudes(channels);
    // The dip is the share of gain to take away: a peak of 1.56 gets 0.5 and comes out at 0.78.
    for (float& value : dip) value = value > PEAK_CEILING ? 1 - PEAK_CEILING / value : 0;
    const auto spread = [loops](auto first, auto last, float seconds) {
        const float decay = std::exp(-1 / (seconds * SAMPLE_RATE));
        float held = 0;
        // In a loop the second lap carries a dip from the end over to the start, so that the gain
        // does not jump at the seam.
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
            for (auto at = first; at != last; ++at) *at = held = std::max(*at, held < 1e-6f ? 0 : held * decay);
    };
    // Forwards, the gain recovers over about 40 ms after a peak; backwards, it begins to fall some
    // 3 ms before one. Both passes only ever raise the dip, so no peak is left above the ceiling.
    // All channels share it, which keeps the stereo image still.
    spread(dip.begin(), dip.end(), 0.04f);
    spread(dip.rbegin(), dip.rend(), 0.003f);
    for (Signal& signal : channels)
        for (size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 - dip[i];
}

}  // namespace

// Rates a short sound by its loudest fifth of a second, so silence around it does not matter.
float BurstLoudness(const Channels& channels) {
    return ToLoudness(std::ranges::max(WindowPowers(channels, 20)));
}

float SustainedLoudness(const Channels& channels) {
    std::vector<double> powers = WindowPowers(channels, 40);
    const auto mean = [&] { return std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size()); };
    // Drops pauses, meaning windows more than 10 dB below the mean. The limit is fixed before
    // anything is erased, and the loudest window always stays, so the second mean has something to
    // divide by.
    std::erase_if(powers, [pause = mean() / 10](double power) { return power < pause; });
    return ToLoudness(mean());
}

void Mastering::Apply(Channels& channels) const {
    for (size_t side = 0; side < channels.size(); ++side) {
        Signal& signal = channels[side];
        // Gives the filters 0.1 s to ring out.
        signal.resize(signal.size() + ToSamples(0.1));
        Soften(signal);
        // The offset of 29 samples per side makes the echoes of a stereo pair differ. This
        // precedes the folding, so that the reverberation wraps round the loop too.
        if (reverb > 0) MixInto(signal, Reverberation(signal, side * 29), 0, reverb);
        if (loopLength) FoldIntoLoop(signal, loopLength);
    }
    if (!loopLength) TrimAndFade(channels);

    // Measured after trimming, on the sound as it will be heard. A sound at -22 with a target of
    // -16 is raised by 6 dB, about twice the amplitude. One gain serves all channels, to keep
    // their balance.
    const float gain = ToGain(loudness - (sustained ? SustainedLoudness(channels) : BurstLoudness(channels)));
    for (Signal& signal : channels)
        for (float& sample : signal) sample *= gain;
    // Comes last, because the gain may have lifted peaks above the ceiling. A sound with sharp
    // peaks can therefore end slightly below its target loudness.
    Limit(channels, loopLength > 0);
}

std::string EncodeOgg(const Channels& channels, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(channels.size()), SAMPLE_RATE, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses the sound's format");
    }
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    // The serial number is fixed, so it does not make the bytes differ from run to run.
    ogg_stream_init(&stream, 1);

    std::string bytes;
    // Takes either ogg_stream_pageout, which hands out pages as they fill up, or ogg_stream_flush,
    // which also forces out a partly filled one.
    const auto writePages = [&](auto nextPage) {
        for (ogg_page page; nextPage(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    };
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Vorbis in Ogg requires the audio to begin on a new page, so the headers are flushed on their
    // own.
    writePages(ogg_stream_flush);

    // A last round of no samples ends the stream.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        // For 10000 samples the rounds take 4096, 4096, 1808 and then 0.
        count = std::min<size_t>(4096, channels[0].size() - done);
        float** input = vorbis_analysis_buffer(&encoder, static_cast<int>(count));
        for (size_t side = 0; side < channels.size(); ++side)
            std::copy_n(channels[side].data() + done, count, input[side]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                ogg_stream_packetin(&stream, &packet);
        }
        writePages(ogg_stream_pageout);
    }
    writePages(ogg_stream_flush);

    // The info is cleared last, since the encoder's state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace tools::inline bake::sound
