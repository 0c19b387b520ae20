/*
 * Sets text in a rectangle, and measures it for layout in separate TextLayouts, so that measuring
 * does not disturb the placed one. Drawing and bounds go through Placed, which hands over the
 * current text, style and rectangle each time.
 */
#include "engine/ui/graphics/UILabel.h"

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine::inline ui {

void UILabel::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    style.Describe(fields);
}

void UILabel::Draw(DrawList& list) {
    Placed().Draw(list, Owner().WorldMatrix(), Tint());
}

Rect UILabel::LocalBounds() const {
    const Rect lines = Placed().Bounds();
    const float outline = style.outline * Placed().FontSize();
    return {lines.min - outline, lines.max + outline};
}

LayoutSize UILabel::Measure(Axis axis) {
    TextStyle unshrunk = style;
    // The preferred size is that of the text at its full font size, not shrunk to fit.
    unshrunk.minFontSize = 0;
    // The height depends on the rectangle's width, so the horizontal pass must have settled that
    // first.
    measured[axis].Set(text, unshrunk, {{}, {axis == Horizontal ? 0 : Rectangle().Width(), 0}});
    // Rounded up, so that a rectangle of exactly this width never breaks the line.
    return {.preferred = std::ceil(measured[axis].Bounds().Size()[axis] + 0.01f)};
}

Rect UILabel::TextScreenBounds() const {
    return Affine(Owner().WorldMatrix()) * Placed().Bounds();
}

const TextLayout& UILabel::Placed() const {
    placed.Set(text, style, Rectangle().LocalRect());
    return placed;
}

}  // namespace engine::inline ui
