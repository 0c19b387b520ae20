#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/text/TextStyle.h"

namespace engine::inline render {

/// For the components that show a text, so that tools can read what is on screen.
class IReadable {
public:
    /// The text without its tags.
    virtual std::string PlainText() const = 0;
    /// Where its letters are, in screen pixels from the bottom left.
    virtual Rect TextScreenBounds() const = 0;

protected:
    ~IReadable() = default;
};

/// A UTF-8 text shaped, broken into lines and placed in a box. Needs no window.
class TextLayout {
public:
    /// Lays out again if anything differs from the last call, so it can be called every frame. A box without width
    /// or height sets no limit that way, and the text is aligned about it.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// The text without its tags.
    const std::string& PlainText() const { return plainText; }
    /// The rectangle of the lines, in the space of the box. Its size is what the text would like to have.
    Rect Bounds() const { return bounds; }
    /// Bounds() with room for outlines and accents.
    Rect InkBounds() const { return bounds.Grown(Vec2(fontSize * (0.2f + style.outline))); }
    /// The size in use, after shrinking to fit.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }

    /// Letters take the colour `tint` unless a tag gives one; its alpha fades everything.
    void Draw(DrawList& list, const Affine& transform, Color tint) const;

private:
    struct PlacedGlyph {
        std::uint32_t glyph;
        Vec2 position;
        float size;
        std::optional<Color> color;
    };

    void LayOut();

    std::string source;
    TextStyle style;
    Rect box;
    bool laidOut = false;

    std::vector<PlacedGlyph> glyphs;
    std::string plainText;
    Rect bounds;
    float fontSize = 0;
    int lineCount = 0;
};

}  // namespace engine::inline render
