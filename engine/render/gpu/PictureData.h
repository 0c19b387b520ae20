#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine::inline render {

struct CachedPicture;

/// What a Picture refers to.
struct PictureData {
    /// Level n is the picture halved n times.
    static constexpr int LEVELS = 5;

    std::string name;
    Rect bounds, inkBounds;
    PictureBorder border;
    /// Of the pixels that cover `inkBounds`; zero if there are none.
    glm::ivec2 pixelSize{0, 0};
    bool opaque = false;
    /// Gives those pixels, premultiplied. May throw.
    std::function<Image()> readPixels;

    /// The copies that the TextureCache has made. It frees each once this share in it is gone.
    mutable std::array<std::shared_ptr<CachedPicture>, LEVELS> cached;
    /// A bit for each level that was asked for while the TextureCache was deferring, and is about to be made.
    mutable unsigned deferredLevels = 0;
    mutable bool unreadable = false;
};

}  // namespace engine::inline render
