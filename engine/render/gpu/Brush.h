#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/Batcher.h"
#include "engine/render/gpu/TextureCache.h"

namespace engine::inline render {

/// A picture and a Paint, worked out into what each vertex and its batch need.
class DrawList::Brush {
public:
    /// `frame` is the rectangle that gradients and shines run across; `area` the pixels that it covers. `alpha` and
    /// `grey` are those of the list.
    Brush(const CachedPicture& picture, const Paint& paint, float alpha, float grey, const Rect& frame, float area);

    /// The vertex for the point `local` of the frame's space, which lands on `pixel`.
    GpuVertex Vertex(Vec2 local, Vec2 pixel, Vec2 uv) const {
        GpuVertex vertex = plain;
        vertex.position = pixel;
        vertex.texel = {picture.corner.x + uv.x * picture.extent.x, picture.corner.y + (1 - uv.y) * picture.extent.y};
        if (variesAcross) Shade(vertex, local, {1, 1, 1, 1});
        return vertex;
    }
    /// Gives a vertex a colour of its own.
    void Shade(GpuVertex& vertex, Vec2 local, Color color) const;

    Batcher::Needs needs;

private:
    const CachedPicture& picture;
    const Paint& paint;
    Shader shader;
    float alpha, grey;
    Rect frame;
    bool variesAcross;
    GpuVertex plain{};
};

}  // namespace engine::inline render
