#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct OggVorbis_File;  // NOLINT(readability-identifier-naming): the decoding library's own name

namespace engine::inline audio {

/// Decodes a mono or stereo Ogg Vorbis file piece by piece.
class OggReader {
public:
    /// Throws if the file is not such a sound, or is empty.
    explicit OggReader(const std::filesystem::path& path);

    int Channels() const;
    int SampleRate() const;
    int64_t Frames() const;

    void Seek(int64_t frame);
    /// The next `frames` frames, channels interleaved; fewer at the end of the file, unless it `loops` back.
    /// They last until the next call.
    std::span<const int16_t> Read(int64_t frames, bool loops = false);

private:
    std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> file;
    std::vector<int16_t> samples;
};

}  // namespace engine::inline audio
