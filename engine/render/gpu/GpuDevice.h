#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/gpu/FrameGeometry.h"

namespace engine::inline render {

/// The shaders and buffers that draw a FrameGeometry into the current window. May outlive that window.
class GpuDevice {
public:
    GpuDevice();
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    /// False once the window that it was made in has closed.
    bool IsAlive() const;

    void Draw(const FrameGeometry& frame, glm::ivec2 size, Color background);
    void Finish();
    Image ReadPixels(glm::ivec2 size);

private:
    struct LinkedProgram {
        unsigned id = 0;
        int scales = -1;
    };

    void Apply(const BatchState& state, glm::ivec2 size);

    int windowSerial;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    /// By Program; each is linked when first used.
    std::array<LinkedProgram, 4> programs;
};

}  // namespace engine::inline render
