/*
 * Shows a text centred on its object's origin. Drawing, bounds and plain text all go through
 * Layout(), which brings the cached layout up to date first, so the public fields can be changed
 * at any time without a notice.
 */
#include "engine/render/text/Text.h"

namespace engine::inline render {

void Text::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", size);
    style.Describe(fields);
}

const TextLayout& Text::Layout() const {
    layout.Set(text, style, Rect::Around({0, 0}, size));
    return layout;
}

void Text::Draw(DrawList& list) {
    Layout().Draw(list, Owner().WorldMatrix(), color);
}

Rect Text::LocalBounds() const {
    return Layout().InkBounds();
}

std::string Text::PlainText() const {
    return Layout().PlainText();
}

// Uses the bounds of the lines alone, without the margin that LocalBounds() adds for outlines.
Rect Text::TextScreenBounds() const {
    return ToScreen(Affine(Owner().WorldMatrix()) * Layout().Bounds());
}

}  // namespace engine::inline render
