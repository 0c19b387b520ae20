/*
 * Turns an asset path into a file name and reads the sound's length and format from it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/OggReader.h"
#include "engine/content/Content.h"

namespace engine::inline audio {

AudioClip AudioClip::Load(const std::string& path) {
    std::string relative = path + ".ogg";
    // "music/title#calm" is read from "music/title/calm.ogg", while `name` keeps the `#`.
    std::ranges::replace(relative, '#', '/');
    if (!Content::Exists(relative)) throw ContentError(fmt::format("there is no sound \"{}\"", path));
    const std::filesystem::path file = Content::File(relative);
    const OggReader reader(file);
    return {path, file, reader.Channels(), reader.SampleRate(), reader.Frames()};
}

}  // namespace engine::inline audio
