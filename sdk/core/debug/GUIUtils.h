#pragma once

#include <string_view>

#include "engine/render/text/TextLayout.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

struct GUIStyle {
    TextStyle text{.align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top, .richText = false};
    Color color{1, 1, 1, 1};
};

struct GUIStyles {
    /// The game's one font is a bold one.
    static GUIStyle label_bold_24();
};

/// Debug drawing in screen pixels, for a `Renderer::AddOverlay` callback.
class GUIUtils {
public:
    /// Rings the text with a line one pixel wide, so that it can be read on any background.
    static void OutlinedLabel(DrawList& list, const Rect& rect, std::string_view text, const GUIStyle& style,
                              Color outlineColor);
};

}  // namespace sdk::inline core
