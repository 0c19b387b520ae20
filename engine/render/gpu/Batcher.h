#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/gpu/FrameGeometry.h"

namespace engine::inline render {

class Texture;

/// Gathers triangles into as few batches as their order, clips and masks allow. Works in screen pixels.
class Batcher {
public:
    /// What a run of triangles needs.
    struct Needs {
        Program program;
        const Texture* texture;
        bool opaque;
        /// Roughly how many pixels it covers.
        float area;
    };

    void BeginFrame(glm::ivec2 screenSize);
    /// Closes the clips and masks that a failed drawing left open.
    void Unwind();

    /// Adds triangles, and gives their vertices to be filled in.
    std::span<GpuVertex> Add(const Needs& needs, std::size_t vertexCount, std::span<const std::uint16_t> indices);

    void PushClip(const Rect& area);
    void PopClip();
    bool IsVisible(const Rect& area) const;

    void BeginMask();
    void UseMask(bool inside);
    void EndMask();
    bool IsDrawingMask() const { return !masks.empty() && masks.back().isBeingDrawn; }

    const FrameGeometry& Frame() const { return frame; }
    /// Hands over the frame recorded, and takes `other`'s room for the next.
    void SwapFrame(FrameGeometry& other) { std::swap(frame, other); }

private:
    struct Mask {
        /// The batches that drew it, which are drawn again to take it away.
        std::size_t firstBatch, endBatch;
        int baseLevel;
        /// The stencil level at which things show under it.
        int shownLevel;
        bool isBeingDrawn;
    };

    BatchState StateFor(const Needs& needs) const;

    FrameGeometry frame;
    std::vector<glm::ivec4> clips;
    std::vector<Mask> masks;
};

}  // namespace engine::inline render
