#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::inline audio {

/// A baked sound or tune, used as `Asset<AudioClip>`. Loading reads only its format; it is decoded when it is heard.
struct AudioClip {
    /// `path` is "folder/file#sound", or "folder/file" for a score with one arrangement. Throws if there is none.
    static AudioClip Load(const std::string& path);

    float Duration() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    std::string name;
    std::filesystem::path file;
    int channels = 1;
    int sampleRate = 44100;
    int64_t frames = 0;
};

}  // namespace engine::inline audio
