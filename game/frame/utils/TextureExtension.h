#pragma once

#include "engine/render/Image.h"
#include "game/Game.h"

namespace game::inline frame {

/// Flood fills, which spread sideways and up and down but not across corners.
struct TextureExtension {
    /// Fills the patch that has the colour found at (x, y).
    static void FloodFillArea(Image& texture, int x, int y, Pixel fillColor);
    /// Fills all that can be reached from (x, y) without crossing the border's colour.
    static void FloodFillBorder(Image& texture, int x, int y, Pixel fillColor, Pixel borderColor);
};

}  // namespace game::inline frame
