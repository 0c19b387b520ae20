#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/gpu/FrameGeometry.h"

namespace engine::inline render {

/// The shaders and buffers that draw a FrameGeometry into the window. May outlive that window. Only IsAlive() is
/// for the game thread; the rest is for the window's render thread, and it makes no graphics call until it draws.
class GpuDevice {
public:
    GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    /// False once the window that it was made in has closed.
    bool IsAlive() const;

    /// Frees what it holds in graphics memory.
    void Release();

    void Draw(const FrameGeometry& frame, glm::ivec2 size, Color background);
    /// The driver gives back the memory of a deleted texture only at the next draw, when it looks again at what draws
    /// sample. This draws at once, without touching a pixel, so that the pictures of a new scene do not fill a new
    /// atlas while the old one is still held.
    void ReleaseDeletedTextures();
    void Finish();
    Image ReadPixels(glm::ivec2 size);

private:
    struct LinkedProgram {
        unsigned id = 0;
        int scales = -1;
    };

    void Prepare();
    void Apply(const BatchState& state, glm::ivec2 size);

    int windowSerial;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    /// In the vertex buffer, from the frame last drawn.
    std::size_t streamedVertices = 0;
    /// By Program; each is linked when first used.
    std::array<LinkedProgram, 4> programs;
};

}  // namespace engine::inline render
