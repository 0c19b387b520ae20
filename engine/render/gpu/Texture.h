#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Image.h"

namespace engine::inline render {

/// A texture as the render thread holds it. Only that thread touches it.
struct GpuTexture {
    /// Zero until it is first used.
    unsigned id = 0;
    glm::ivec2 size;

    void Bind();
};

/// RGBA pixels in graphics memory, which it takes only once it is first used. Its work is posted to the window's
/// render thread. May outlive the window that it was made in.
class Texture {
public:
    explicit Texture(glm::ivec2 size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The longest side that a texture may have.
    static int LargestSide();

    void Upload(Image image, glm::ivec2 corner);
    /// Adds rows below those that are there.
    void GrowTo(int height);

    glm::ivec2 Size() const { return size; }
    /// Whether anything has been uploaded since it was made.
    bool HasPixels() const { return hasPixels; }
    std::size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }
    /// For frames drawn on the render thread. It is freed only once all that was posted before this Texture's end
    /// has run.
    GpuTexture* Gpu() const { return gpu.get(); }

private:
    std::shared_ptr<GpuTexture> gpu;
    glm::ivec2 size;
    bool hasPixels = false;
    int windowSerial;
};

}  // namespace engine::inline render
