/*
 * Turns pictures, slices, tiles and meshes into vertices for the Batcher. The drawing methods
 * share one path: skip what is faded out or out of view, work out how many texels fall on a pixel,
 * ask the TextureCache for a picture at that density, then let a Brush make the vertices.
 * BeginPass must set the pass's transform first, since every position goes through it. Fades are
 * kept here on a stack, while clips and masks are handed on to the Batcher.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gpu/Brush.h"

namespace engine::inline render {
namespace {

constexpr std::uint16_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};
const Rect WHOLE{Vec2(0, 0), Vec2(1, 1)};
/// Smaller tiles are not to be told apart, and there would be no end of them.
constexpr float SMALLEST_TILE_PIXELS = 2;
/// How many of a mesh's edges are measured to learn how large it is drawn.
constexpr std::size_t MEASURED_EDGES = 8;

/// The rectangle that lies in `outer` as `fraction` does in the unit square.
Rect PartOf(const Rect& outer, const Rect& fraction) {
    const Vec2 size = outer.Size();
    return {outer.min + fraction.min * size, outer.min + fraction.max * size};
}

/// The reverse of PartOf.
Rect FractionOf(const Rect& outer, const Rect& part) {
    // In an outer rectangle from (0, 0) to (10, 20), the part from (5, 5) to (10, 10) gives (0.5,
    // 0.25) to (1, 0.5).
    const Vec2 size = outer.Size();
    return {(part.min - outer.min) / size, (part.max - outer.min) / size};
}

float PixelArea(const Affine& toPixels, const Rect& area) {
    // The determinant is the factor by which the transform scales areas; it is negative for a
    // mirrored one, hence the abs.
    return std::abs(toPixels.Determinant() * area.Size().x * area.Size().y);
}

/// Along the axis that is magnified most, when the picture's ink is drawn at `size`.
float TexelsPerPixel(const PictureData& picture, const Affine& toPixels, Vec2 size) {
    // Maps one texel to pixels. 200 texels drawn 50 pixels wide give a scale of 0.25, and so 4
    // texels per pixel.
    const Affine perTexel = toPixels * Affine::At({0, 0}, 0, size / Vec2(picture.pixelSize));
    return 1 / perTexel.MaxScale();
}

}  // namespace

DrawList::DrawList(Batcher& batcher, TextureCache& textures)
    : batcher(batcher), textures(textures), white(Picture::FromImage(Image(1, 1, {255, 255, 255, 255}))) {}

void DrawList::BeginPass(const Affine& transform) {
    toScreen = transform;
    // Drops fades left over from the last pass but keeps the bottom one, which changes nothing, so
    // that Alpha() and Grey() have an entry to read.
    fades.resize(1);
    batcher.Unwind();
}

bool DrawList::IsShown(const Paint& paint) const {
    // While a mask is being drawn, nothing is skipped for its alpha.
    return paint.tint.a * Alpha() > 0 || batcher.IsDrawingMask();
}

void DrawList::AddQuad(const Brush& brush, const Affine& toPixels, const Rect& area, const Rect& uv) {
    // The corners go counter-clockwise from the bottom left, the order that QUAD_INDICES relies on
    // for its two triangles.
    GpuVertex* out = batcher.Add(brush.needs, 4, QUAD_INDICES).data();
    const auto corner = [&](Vec2 local, Vec2 at) { *out++ = brush.Vertex(local, toPixels * local, at); };
    corner(area.min, uv.min);
    corner({area.max.x, area.min.y}, {uv.max.x, uv.min.y});
    corner(area.max, uv.max);
    corner({area.min.x, area.max.y}, {uv.min.x, uv.max.y});
}

void DrawList::Draw(const Picture& picture, const Affine& transform, const Paint& paint) {
    DrawStretched(picture, transform, picture.Bounds(), paint);
}

void DrawList::DrawStretched(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint) {
    if (!picture || !IsShown(paint)) return;
    const PictureData& data = *picture.Data();
    const Affine toPixels = toScreen * transform;
    // Only the ink is drawn, without the margin round it. With bounds from 0 to 10 and ink from 2
    // to 8, an area from 0 to 100 gets its quad from 20 to 80.
    const Rect ink = PartOf(area, FractionOf(data.bounds, data.inkBounds));
    const float pixels = PixelArea(toPixels, ink);
    // Negated so that NaN, which bounds of no size would give, is turned away along with 0.
    if (!(pixels > 0) || !batcher.IsVisible(toPixels * ink)) return;
    const CachedPicture* cached = textures.Get(picture, TexelsPerPixel(data, toPixels, ink.Size()));
    if (!cached) return;

    Brush brush(*cached, paint, Alpha(), Grey(), area, pixels);
    brush.needs.opaque &= data.opaque;
    // White has no detail to sample. Only the plain Textured program is swapped; any other that
    // the brush chose stays.
    if (picture == white && brush.needs.program == Program::Textured) brush.needs.program = Program::Flat;
    // The parts of a cover meet without cracks only while their edges follow the pixel grid.
    if (cached->cover.empty() || toPixels.x.y != 0 || toPixels.y.x != 0) return AddQuad(brush, toPixels, ink, WHOLE);
    // A part is a fraction of the ink, so it serves both to find the place and as the uv.
    for (const Rect& part : cached->cover) AddQuad(brush, toPixels, PartOf(ink, part), part);
}

void DrawList::DrawSliced(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint,
                          float borderScale) {
    const PictureBorder border = picture.Border();
    const Vec2 near(border.left, border.bottom), far(border.right, border.top), borders = near + far;
    if (borders == Vec2(0)) return DrawStretched(picture, transform, area, paint);

    const PictureData& data = *picture.Data();
    const Affine toPixels = toScreen * transform;
    const Vec2 size = area.Size();
    // The sizes must be above zero here, or the loop below could divide by a border of 0.
    if (!IsShown(paint) || size.x <= 0 || size.y <= 0 || !batcher.IsVisible(toPixels * area)) return;
    // Both ways alike, so that round corners stay round.
    for (const int axis : {0, 1}) {
        // Borders of 20 + 20 in an area 30 wide bring a scale of 1 down to 30 / 40 = 0.75. The
        // second axis can lower it further but not raise it.
        if (borders[axis] * borderScale > size[axis]) borderScale = size[axis] / borders[axis];
    }
    const Vec2 inkSize = data.inkBounds.Size();
    const CachedPicture* cached = textures.Get(picture, TexelsPerPixel(data, toPixels, inkSize * borderScale));
    if (!cached) return;

    const Vec2 inkFrom = data.inkBounds.min - data.bounds.min, inkTo = data.bounds.max - data.inkBounds.max;
    // The four grid lines each way, from ink edge to ink edge; the middle takes what the borders
    // leave. Take bounds of 100 with margins of 10 and borders of 30 on both sides: at scale 1, an
    // area from 0 to 200 has its lines at 10, 30, 170 and 190.
    const Vec2 places[] = {area.min + inkFrom * borderScale, area.min + near * borderScale,
                           area.max - far * borderScale, area.max - inkTo * borderScale};
    // The same lines as fractions of the ink. In that example the ink is 80 wide, so they are 0,
    // (30 - 10) / 80 = 0.25, 0.75 and 1.
    const Vec2 uvs[] = {Vec2(0), (near - inkFrom) / inkSize, 1.f - (far - inkTo) / inkSize, Vec2(1)};
    Brush brush(*cached, paint, Alpha(), Grey(), area, PixelArea(toPixels, area));
    brush.needs.opaque &= data.opaque;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* grid) {
                return Rect{Vec2(grid[x].x, grid[y].y), Vec2(grid[x + 1].x, grid[y + 1].y)};
            };
            // Where a side has no border and the ink reaches the bounds, two lines coincide and
            // their cells have no area.
            if (PixelArea(toPixels, cell(places)) > 0) AddQuad(brush, toPixels, cell(places), cell(uvs));
        }
    }
}

void DrawList::DrawTiled(const Picture& picture, const Affine& transform, const Rect& area, const Paint& paint,
                         float tileScale) {
    const Affine toPixels = toScreen * transform;
    const Vec2 tile = picture.Size() * tileScale;
    // Must come before the division by `tile` below: a tile of no size fails this test, and so
    // does NaN, because the comparison is negated.
    if (!IsShown(paint) || !(std::min(tile.x, tile.y) * toPixels.MaxScale() >= SMALLEST_TILE_PIXELS)) return;
    if (!batcher.IsVisible(toPixels * area)) return;
    const PictureData& data = *picture.Data();
    const CachedPicture* cached =
        textures.Get(picture, TexelsPerPixel(data, toPixels, data.inkBounds.Size() * tileScale));
    if (!cached) return;

    Brush brush(*cached, paint, Alpha(), Grey(), area, PixelArea(toPixels, area));
    brush.needs.opaque &= data.opaque;
    const Rect inkFraction = FractionOf(data.bounds, data.inkBounds);
    // Rounded up, so that a tile that fits only in part is still drawn: 10 / 4 = 2.5 makes 3.
    const glm::ivec2 count(glm::ceil(area.Size() / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect ink{area.min + (Vec2(x, y) + inkFraction.min) * tile,
                           area.min + (Vec2(x, y) + inkFraction.max) * tile};
            // Cuts the last column and row at the area's edge. With tiles of 4 that are all ink
            // and an area of 10, the third runs from 8 to 12, is cut to 8 to 10, and shows u from
            // 0 to 0.5.
            const Rect cut{ink.min, glm::min(ink.max, area.max)};
            // The ink of a tile can begin beyond the edge when there is a margin before it, which
            // leaves max below min. Testing each tile for visibility keeps a large area from
            // adding quads that are out of view.
            if (cut.max.x > cut.min.x && cut.max.y > cut.min.y && batcher.IsVisible(toPixels * cut))
                AddQuad(brush, toPixels, cut, FractionOf(ink, cut));
        }
    }
}

void DrawList::DrawMesh(const Picture& picture, const Affine& transform, std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices, const Paint& paint) {
    // The test for emptiness also protects std::ranges::max below, which needs at least one
    // element.
    if (indices.empty() || !IsShown(paint)) return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw std::invalid_argument("a mesh's indices do not make triangles of its vertices");
    const Picture& shown = picture ? picture : white;
    const PictureData& data = *shown.Data();
    const Affine toPixels = toScreen * transform;
    Rect frame = Rect::Nothing();
    for (const MeshVertex& vertex : vertices) frame.Include(vertex.position);
    if (!batcher.IsVisible(toPixels * frame)) return;

    float texels = 0, pixels = 0;
    // Follows the indices from one to the next, for 8 steps at most, adding up the way in texels
    // and in pixels. Steps that lead from one triangle to the next serve as well, since both sums
    // take the same path. 300 texels over 100 pixels ask for 3 texels per pixel.
    for (std::size_t i = 1; i < std::min(indices.size(), MEASURED_EDGES + 1); ++i) {
        const MeshVertex &from = vertices[indices[i - 1]], &to = vertices[indices[i]];
        texels += glm::length((to.uv - from.uv) * Vec2(data.pixelSize));
        pixels += glm::length(toPixels.Direction(to.position - from.position));
    }
    const CachedPicture* cached = textures.Get(shown, pixels > 0 ? texels / pixels : 1);
    if (!cached) return;

    Brush brush(*cached, paint, Alpha(), Grey(), frame, PixelArea(toPixels, frame));
    // Vertex colours may bring an alpha of their own, which neither the paint nor the picture
    // tells of.
    brush.needs.opaque = false;
    GpuVertex* out = batcher.Add(brush.needs, vertices.size(), indices).data();
    for (const MeshVertex& vertex : vertices) {
        *out = brush.Vertex(vertex.position, toPixels * vertex.position, vertex.uv);
        if (vertex.color != Color{1, 1, 1, 1}) brush.Shade(*out, vertex.position, vertex.color);
        ++out;
    }
}

void DrawList::Fill(const Affine& transform, const Rect& area, const Paint& paint) {
    DrawStretched(white, transform, area, paint);
}

DrawList::Fade DrawList::Fade::Within(const Fade& outer) const {
    // What remains is multiplied, for colour as for alpha: a grey of 0.5 inside another of 0.5
    // gives 1 - 0.5 * 0.5 = 0.75.
    return {outer.alpha * std::clamp(alpha, 0.f, 1.f), 1 - (1 - outer.grey) * (1 - std::clamp(grey, 0.f, 1.f))};
}

void DrawList::PushAlpha(float alpha, float grey) {
    // Each entry already includes those below it, so reading the last one is enough.
    fades.push_back(Fade{alpha, grey}.Within(fades.back()));
}

void DrawList::PopAlpha() {
    if (fades.size() > 1) fades.pop_back();
}

void DrawList::PushClip(const Rect& area) {
    // In a turned pass the clip is the upright rectangle round `area`, and so lets more through
    // than `area` itself.
    batcher.PushClip(toScreen * area);
}

void DrawList::PopClip() {
    batcher.PopClip();
}

bool DrawList::IsVisible(const Rect& area) const {
    return batcher.IsVisible(toScreen * area);
}

void DrawList::BeginMask() {
    batcher.BeginMask();
}

void DrawList::UseMask(bool inside) {
    batcher.UseMask(inside);
}

void DrawList::EndMask() {
    batcher.EndMask();
}

float DrawList::PixelsPerUnit(const Affine& transform) const {
    return (toScreen * transform).MaxScale();
}

}  // namespace engine::inline render
