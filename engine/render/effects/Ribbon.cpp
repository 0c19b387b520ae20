/*
 * Turns world-space knots into a mesh whose edges fade out over one pixel. Draw gathers the knots
 * into `path` and fills `indices`, and DrawBand then builds `vertices` from that path, so the
 * order matters. An outline is a wider band drawn first, with the same indices, so that the ribbon
 * covers its middle. The bounds are worked out from the knots themselves and do not depend on an
 * earlier Draw.
 */
#include "engine/render/effects/Ribbon.h"

namespace engine::inline render {
namespace {

/// Each point has a row of vertices across the band: a clear fringe, the two edges, and a clear fringe.
constexpr int ROW = 4;
// Indices have 16 bits: 16384 points of four vertices end at vertex 65535, the last that fits.
constexpr size_t MAX_POINTS = 65536 / ROW;
/// How much wider than the band a sharp corner may get.
constexpr float MITRE_LIMIT = 2;

/// The way to the left edge at a point, one half-width long on a straight stretch.
Vec2 SideAt(std::span<const Vec2> path, size_t index) {
    const Vec2 in = index > 0 ? Normalized(path[index] - path[index - 1]) : Vec2(0);
    const Vec2 out = index + 1 < path.size() ? Normalized(path[index + 1] - path[index]) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the turn keeps the band's width round a corner. A right angle
    // has a cosine of 0.71, so the side is 1.41 long; the floor of 0.5 stops it at 2. At an end
    // the missing direction is zero, and the side is simply square to the other one.
    return Vec2(-along.y, along.x) / std::max(glm::dot(along, index > 0 ? in : out), 1 / MITRE_LIMIT);
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("width", width);
    fields.Optional("widthAlong", widthAlong);
    fields.Optional("colorAlong", colorAlong);
    fields.Optional("picture", picture);
    fields.Optional("outlineWidth", outlineWidth);
    fields.Optional("outlineColor", outlineColor);
}

void Ribbon::Draw(DrawList& list) {
    path.clear();
    for (int index = 0; index < KnotCount() && path.size() < MAX_POINTS; ++index) {
        // Points that nearly coincide have no usable direction. Dropping them also keeps the total
        // length, by which DrawBand divides, above zero.
        if (const Vec2 point = Knot(index); path.empty() || glm::distance(point, path.back()) > 1e-4f)
            path.push_back(point);
    }
    if (path.size() < 2) return;

    indices.clear();
    for (size_t row = 0; row + 1 < path.size(); ++row) {
        for (int column = 0; column + 1 < ROW; ++column) {
            // Two triangles per cell: in the first, vertices 0, 1, 4 and 1, 5, 4.
            for (const int corner : {0, 1, ROW, 1, ROW + 1, ROW})
                indices.push_back(static_cast<std::uint16_t>(row * ROW + column + corner));
        }
    }
    // Doubled because the extra width is shared between the two sides.
    if (outlineWidth > 0) DrawBand(list, 2 * outlineWidth, true);
    DrawBand(list, 0, false);
}

void Ribbon::DrawBand(DrawList& list, float extraWidth, bool isOutline) {
    // The knots are already in world space, so the width has to be scaled here by hand.
    const float unit = Affine(Owner().WorldMatrix()).MaxScale(), halfPixel = 0.5f / list.PixelsPerUnit({});
    float length = 0, travelled = 0;
    for (size_t index = 1; index < path.size(); ++index) length += glm::distance(path[index - 1], path[index]);

    vertices.clear();
    for (size_t index = 0; index < path.size(); ++index) {
        if (index > 0) travelled += glm::distance(path[index - 1], path[index]);
        const float along = Clamp01(travelled / length),
                    half = (width + extraWidth) * widthAlong.Evaluate(along) * unit / 2;
        const Vec2 point = path[index], side = SideAt(path, index);
        // The fade straddles the true edge, half a pixel to each side. In a band thinner than a
        // pixel the inner edges meet on the centre line instead of crossing.
        const Vec2 inner = side * std::max(half - halfPixel, 0.f), outer = side * (half + halfPixel);
        Color solid = colorAlong.Evaluate(along);
        if (isOutline) solid = outlineColor.WithAlpha(outlineColor.a * solid.a);
        vertices.insert(vertices.end(), {{point + outer, {along, 1}, solid.WithAlpha(0)},
                                         {point + inner, {along, 1}, solid},
                                         {point - inner, {along, 0}, solid},
                                         {point - outer, {along, 0}, solid.WithAlpha(0)}});
    }
    Paint paint = OwnPaint();
    // The outline takes only the alpha of `color`, so it fades with the ribbon but keeps its own
    // hue.
    if (isOutline) paint.tint = Color::White().WithAlpha(color.a);
    list.DrawMesh(isOutline ? Picture() : picture, {}, vertices, indices, paint);
}

Rect Ribbon::LocalBounds() const {
    const Rect world = WorldBounds();
    return world.IsEmpty() ? world : Affine(Owner().WorldMatrix()).Inverse() * world;
}

Rect Ribbon::WorldBounds() const {
    Rect bounds = Rect::Nothing();
    for (int index = 0; index < KnotCount(); ++index) bounds.Include(Knot(index));
    float widest = 0;
    for (const Curve::Key& key : widthAlong.Keys()) widest = std::max(widest, key.value);
    // Allows for the sharpest corner: a width of 0.1 without outline, at scale 1, grows the box by
    // 0.05 * 2 = 0.1 on each side.
    return bounds.Grown(
        Vec2((width / 2 + outlineWidth) * widest * MITRE_LIMIT * Affine(Owner().WorldMatrix()).MaxScale()));
}

}  // namespace engine::inline render
