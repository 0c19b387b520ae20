#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace engine::inline render {

/// The game's typeface. All measures are in ems.
class Font {
public:
    struct ShapedGlyph {
        std::uint32_t glyph;
        /// Where its letter starts in the text, in bytes.
        std::size_t source;
        float advance;
        Vec2 offset;
    };

    /// Loaded when first asked for. Throws ContentError if the file is missing or damaged.
    static Font& Get();

    Font();
    ~Font();

    /// With `separately`, letters are not kerned.
    std::vector<ShapedGlyph> Shape(std::string_view text, bool separately) const;

    /// A white picture of a glyph, widened by `outline`, with its pivot at the pen and sharp at `pixelsPerEm`.
    /// Empty for a glyph without ink. When `framed`, the widening is black and the letter white inside it, so that one
    /// draw, whose dark colour is the outline's, shows both and fades as one.
    Picture Glyph(std::uint32_t glyph, float pixelsPerEm, float outline, bool framed = false);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine::inline render
