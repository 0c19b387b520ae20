#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine::inline render {

class Texture;

/// From the cheapest to the dearest; each of the first three can also draw what those before it can.
enum class Program { Flat, Textured, Effects, Mask };

enum class StencilUse { Ignore, Raise, Lower, Match };

struct GpuVertex {
    /// In pixels from the bottom left.
    Vec2 position;
    Vec2 texel;
    /// Premultiplied. With an alpha of zero it adds light, so that additive things need no batch of their own.
    Pixel light;
    /// Premultiplied; its alpha says how grey the picture is made.
    Pixel dark;
    Pixel shine;
    /// The distance from the middle of the shine's streak.
    float shineDistance;
};

/// All that must be the same for triangles to be drawn in one call.
struct BatchState {
    Program program = Program::Textured;
    const Texture* texture = nullptr;
    bool blend = true;
    /// Left, bottom, right, top.
    glm::ivec4 clip{0};
    StencilUse stencil = StencilUse::Ignore;
    /// Only pixels inside exactly this many masks are touched.
    int stencilLevel = 0;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// A frame as the graphics driver gets it. Its vectors keep their room from one frame to the next; indices added to
/// it are written once, not cleared first.
struct FrameGeometry {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t, UnclearedAllocator<std::uint32_t>> indices;
    std::vector<Batch> batches;
};

}  // namespace engine::inline render
