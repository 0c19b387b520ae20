/*
 * Draws a picture, or plain colour, in a rectangle, whole or partly uncovered. Draw adds the tint
 * and DrawShape leaves it out, and both meet in DrawWith, which picks the way to draw. Sliced and
 * tiled pictures are clipped, partial fills and Cover are cut into polygons by DrawCut, and the
 * rest goes out as one stretched picture or a plain fill.
 */
#include "engine/ui/graphics/UIImage.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine::inline ui {
namespace {

/// A convex polygon: a rectangle with a few straight cuts.
struct Polygon {
    // Cutting a convex polygon adds at most one point, so the two cuts of a wedge make at most six
    // of a rectangle's four.
    static constexpr size_t CAPACITY = 8;

    std::array<Vec2, CAPACITY> points;
    size_t count = 0;

    static Polygon Of(const Rect& r) { return {{r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)}, 4}; }

    /// The part that lies on the side of `origin` to which `normal` points.
    Polygon Cut(Vec2 origin, Vec2 normal) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            const float da = glm::dot(a - origin, normal), db = glm::dot(b - origin, normal);
            if (da >= 0) kept.points[kept.count++] = a;
            // Adds the crossing point when the ends lie strictly on opposite sides: distances of 3
            // and -1 put it three quarters of the way from a to b. A corner right on the line is
            // kept above and not added twice.
            if (da * db < 0) kept.points[kept.count++] = glm::mix(a, b, da / (da - db));
        }
        return kept;
    }
};

/// The direction in which a clock's hand moves when it stands that far from the top.
Vec2 ClockwiseAt(float degrees) {
    return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

}  // namespace

void UIImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("picture", picture);
    fields.Optional("mode", mode);
    fields.Optional("detailScale", detailScale);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("fillStart", fillStart);
}

void UIImage::Validate() {
    Graphic::Validate();
    if (detailScale <= 0) throw std::runtime_error("detailScale must be above zero");
    // Patterned images are filled by clipping to a rectangle, which cannot make a wedge.
    if (IsPatterned() && IsRoundFill()) throw std::runtime_error("a sliced or tiled image cannot have a round fill");
}

void UIImage::Draw(DrawList& list) {
    Paint paint = OwnPaint();
    paint.tint = Tint();
    // DrawShape does not pass through this test, so a clear image still serves as a mask.
    if (paint.tint.a > 0) DrawWith(list, paint);
}

void UIImage::DrawWith(DrawList& list, const Paint& paint) const {
    const Rect rect = Rectangle().LocalRect();
    const bool partial = fill != ImageFill::None && fillAmount < 1;
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (partial && fillAmount <= 0)) return;

    const Affine transform = Owner().WorldMatrix();
    if (IsPatterned()) {
        // The pattern is laid out over the full rectangle and then clipped, so its borders and
        // tiles stay put as the fill grows.
        if (partial) list.PushClip(transform * FilledPart(rect));
        DrawPatterned(list, transform, rect, paint);
        if (partial) list.PopClip();
    } else if (partial || mode == ImageMode::Cover) {
        DrawCut(list, transform, PictureArea(rect), paint);
    } else if (picture) {
        list.DrawStretched(picture, transform, PictureArea(rect), paint);
    } else {
        list.Fill(transform, rect, paint);
    }
}

Rect UIImage::PictureArea(const Rect& rect) const {
    const Vec2 native = picture.Size();
    if (mode == ImageMode::Stretch || native.x <= 0 || native.y <= 0) return rect;
    const Vec2 scales = rect.Size() / native;
    // A picture twice as wide as high, in a 100 by 100 rectangle, becomes 100 by 50 with Fit and
    // 200 by 100 with Cover.
    const Vec2 size = native * (mode == ImageMode::Fit ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
    const Vec2 pivot = Rectangle().Pivot();
    // The pivot is the origin of local space, so it decides on which sides Fit leaves room and
    // Cover overflows.
    return {-pivot * size, (1.f - pivot) * size};
}

Rect UIImage::FilledPart(const Rect& area) const {
    // At a fill amount of 0.25, a width of 200 hides 150, taken from the side that is uncovered
    // last.
    const Vec2 hidden = area.Size() * (1 - std::clamp(fillAmount, 0.f, 1.f));
    switch (fill) {
        case ImageFill::LeftToRight: return Insets{.right = hidden.x}.Shrink(area);
        case ImageFill::RightToLeft: return Insets{.left = hidden.x}.Shrink(area);
        case ImageFill::BottomToTop: return Insets{.top = hidden.y}.Shrink(area);
        case ImageFill::TopToBottom: return Insets{.bottom = hidden.y}.Shrink(area);
        default: return area;
    }
}

void UIImage::DrawPatterned(DrawList& list, const Affine& transform, const Rect& area, const Paint& paint) const {
    if (mode == ImageMode::Sliced) {
        list.DrawSliced(picture, transform, area, paint, PICTURE_SCALE * detailScale);
    } else {
        list.DrawTiled(picture, transform, area, paint, PICTURE_SCALE * detailScale);
    }
}

void UIImage::DrawCut(DrawList& list, const Affine& transform, const Rect& area, const Paint& paint) const {
    Rect ink = area;
    if (picture) {
        const Vec2 scale = area.Size() / picture.Size();
        // Carries the picture's ink bounds along as its full bounds are mapped onto the area. The
        // mesh then spans only the ink, with texture coordinates from 0 to 1 across it.
        ink = Affine::At(area.min - picture.Bounds().min * scale, 0, scale) * picture.InkBounds();
    }
    // The fill is measured on the part of the area inside the rectangle, so with Cover the
    // overflow does not use up any of the fill amount.
    const Rect shown = ink.Intersection(FilledPart(area.Intersection(Rectangle().LocalRect())));
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return;

    const auto draw = [&](const Polygon& polygon) {
        static constexpr std::uint16_t FAN[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
        if (polygon.count < 3) return;
        std::array<MeshVertex, Polygon::CAPACITY> vertices;
        for (size_t i = 0; i < polygon.count; ++i) {
            vertices[i] = {polygon.points[i], (polygon.points[i] - ink.min) / ink.Size()};
        }
        // A fan from the first point needs two triangles fewer than there are points, so four
        // points take the first six indices.
        list.DrawMesh(picture, transform, {vertices.data(), polygon.count}, {FAN, (polygon.count - 2) * 3}, paint);
    };
    if (!IsRoundFill() || fillAmount >= 1) return draw(Polygon::Of(shown));

    // Two wedges, since only one of at most half a turn is convex.
    const float sweep = 360 * fillAmount, first = fill == ImageFill::Clockwise ? fillStart : fillStart - sweep;
    for (const float from : {first, first + sweep / 2}) {
        // The first cut keeps what lies clockwise of the wedge's start, and the second, with its
        // normal turned round, drops what lies beyond its end.
        const Polygon half = Polygon::Of(shown).Cut(area.Center(), ClockwiseAt(from));
        draw(half.Cut(area.Center(), -ClockwiseAt(from + sweep / 2)));
    }
}

}  // namespace engine::inline ui
