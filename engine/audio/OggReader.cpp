/*
 * Decodes an Ogg Vorbis file piece by piece into 16-bit samples, from wherever the last read or
 * seek left off.
 */
#include "engine/audio/OggReader.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/content/Value.h"

namespace engine::inline audio {
namespace {

void Close(OggVorbis_File* file) {
    ov_clear(file);
    delete file;
}

}  // namespace

OggReader::OggReader(const std::filesystem::path& path) : file(new OggVorbis_File{}, Close) {
    // The order matters: `Channels` and `Frames` may only ask a file that `ov_fopen` has opened.
    if (ov_fopen(path.c_str(), file.get()) != 0 || Channels() > 2 || Frames() <= 0)
        throw ContentError(fmt::format("{} is not a mono or stereo Ogg Vorbis sound", path.string()));
}

int OggReader::Channels() const {
    return ov_info(file.get(), -1)->channels;
}

int OggReader::SampleRate() const {
    return static_cast<int>(ov_info(file.get(), -1)->rate);
}

int64_t OggReader::Frames() const {
    return ov_pcm_total(file.get(), -1);
}

void OggReader::Seek(int64_t frame) {
    ov_pcm_seek(file.get(), frame);
}

// The span points into `samples` and holds until the next call.
std::span<const int16_t> OggReader::Read(int64_t frames, bool loops) {
    samples.resize(frames * Channels());
    size_t filled = 0;
    // `ov_read` may return less than asked for, so it is called until the buffer is full or the
    // sound ends.
    for (bool justWrapped = false; filled < samples.size();) {
        const int room = static_cast<int>((samples.size() - filled) * sizeof(int16_t));
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(&samples[filled]), room,
                                   std::endian::native == std::endian::big, sizeof(int16_t), 1, nullptr);
        if (bytes > 0) {
            filled += bytes / sizeof(int16_t);
        } else if (loops && !justWrapped) {
            // If the read right after this rewind gives nothing either, the loop ends; otherwise
            // it could go round forever.
            Seek(0);
        } else {
            break;
        }
        justWrapped = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace engine::inline audio
