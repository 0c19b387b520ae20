#pragma once

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine::inline render {

/// RGBA pixels in graphics memory, which it takes only once it is first used. May outlive the window that it was
/// made in.
class Texture {
public:
    explicit Texture(glm::ivec2 size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The longest side that a texture may have.
    static int LargestSide();

    void Upload(const Image& image, glm::ivec2 corner);
    /// Adds rows below those that are there.
    void GrowTo(int height);
    void Bind() const;

    glm::ivec2 Size() const { return size; }
    /// Whether anything has been uploaded since it was made.
    bool HasPixels() const { return hasPixels; }
    std::size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }

private:
    void Create() const;

    /// Zero until it is first used.
    mutable unsigned id = 0;
    bool hasPixels = false;
    glm::ivec2 size;
    int windowSerial;
};

}  // namespace engine::inline render
