/*
 * Draws debug text with an outline from a single layout.
 */
#include "sdk/core/debug/GUIUtils.h"

namespace sdk::inline core {

GUIStyle GUIStyles::label_bold_24() {
    GUIStyle style;
    style.text.fontSize = 24;
    return style;
}

void GUIUtils::OutlinedLabel(DrawList& list, const Rect& rect, std::string_view text, const GUIStyle& style,
                             Color outlineColor) {
    TextLayout layout;
    layout.Set(text, style.text, rect);
    for (const Vec2& shift : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        layout.Draw(list, Affine::At(shift), outlineColor);
    }
    // Drawn last, so that the fill covers the four shifted copies and just their one-pixel rim
    // shows.
    layout.Draw(list, Affine(), style.color);
}

}  // namespace sdk::inline core
