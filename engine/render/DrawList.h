#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Affine.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

namespace engine::inline render {

class Batcher;
class TextureCache;

/// The colours and shading of one thing drawn. Tints and `additive` never cost a draw call.
struct Paint {
    Color tint{1, 1, 1, 1};
    /// What the picture's black becomes, as `tint` is what its white becomes. Its alpha is not used.
    Color dark{0, 0, 0, 1};
    bool additive = false;
    const Material* material = nullptr;
};

struct MeshVertex {
    Vec2 position;
    /// From (0, 0) at the bottom left to (1, 1) at the top right of the picture's InkBounds(); no further.
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

/// Takes what is to be drawn, back to front. Each `transform` leads to the space of the pass: world units under the
/// camera, screen pixels from the bottom left in an overlay. So an object's WorldMatrix() is right in both.
class DrawList {
public:
    /// The Renderer makes it, and hands it to those who draw.
    DrawList(Batcher& batcher, TextureCache& textures);

    /// Starts a pass whose space `toScreen` takes to pixels, without any alpha, clip or mask.
    void BeginPass(const Affine& toScreen);

    /// The picture at its own size, its pivot at the origin.
    void Draw(const Picture& picture, const Affine& transform, const Paint& paint = {});
    /// The picture's Bounds() stretched over `area`.
    void DrawStretched(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint = {});
    /// As nine slices; the borders are `borderScale` times their own size, or less where they would not fit.
    void DrawSliced(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint = {},
                    float borderScale = 1);
    /// Repeated from the bottom left of `area`, at `tileScale` times its own size.
    void DrawTiled(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint = {},
                   float tileScale = 1);
    /// Triangles of either winding. With an empty picture they are plain colour.
    void DrawMesh(const Picture& picture, const Affine& transform, std::span<const MeshVertex> vertices,
                  std::span<const std::uint16_t> indices, const Paint& paint = {});
    /// A rectangle of plain colour.
    void Fill(const Affine& transform, const Rect& area, const Paint& paint);

    /// What a group does to all below it: multiplies its alpha, and takes the share `grey` of its colour away.
    struct Fade {
        float alpha = 1;
        float grey = 0;
        /// This one inside `outer`: faded by both, greyed by either.
        Fade Within(const Fade& outer) const;
    };

    /// Fades all that is drawn until the matching PopAlpha().
    void PushAlpha(float alpha, float grey = 0);
    void PopAlpha();
    /// What all that is drawn now is faded by.
    float Alpha() const { return fades.back().alpha; }
    /// How much of its colour all that is drawn now loses, from 0 to 1.
    float Grey() const { return fades.back().grey; }

    /// Limits drawing to `area`, in the space of the pass, within the clip that already holds.
    void PushClip(const Rect& area);
    void PopClip();
    /// Whether anything of `area`, in the space of the pass, lies within the view and the clip.
    bool IsVisible(const Rect& area) const;

    /// What is drawn between BeginMask() and UseMask() is not shown: where it is at least half opaque, it is the mask.
    /// What follows until EndMask() shows only inside the mask, or only outside it. Masks nest.
    void BeginMask();
    void UseMask(bool inside = true);
    void EndMask();

    /// How many screen pixels one unit of the space before `transform` covers.
    float PixelsPerUnit(const Affine& transform) const;

private:
    class Brush;

    bool IsShown(const Paint& paint) const;
    /// Adds the part `uv` of a picture's ink over `area`; `toPixels` includes the pass's transform.
    void AddQuad(const Brush& brush, const Affine& toPixels, const Rect& area, const Rect& uv);

    Batcher& batcher;
    TextureCache& textures;
    Picture white;
    Affine toScreen;
    std::vector<Fade> fades{{}};
};

}  // namespace engine::inline render
