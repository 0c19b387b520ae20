/*
 * Shapes a text into letters measured in ems, breaks them into lines, finds a font size at which
 * they fit the box, and places the glyphs. Because letters and lines are in ems, trying another
 * size only means breaking again with the box width divided by that size. Set keeps the result
 * until its input changes and Draw only reads it, so nothing is drawn before the first Set. The y
 * axis points up, and lines are stacked downwards from the top of the bounds.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

namespace engine::inline render {
namespace {

constexpr float LINE_HEIGHT = 1.2f;
/// From the top of a line, so that capitals and digits stand in its very middle.
constexpr float BASELINE = 0.95f;
/// A letter this much wider than its cell would touch its neighbours, and takes the room that it needs.
constexpr float CELL_OVERHANG = 1.2f;
constexpr int SHRINK_STEPS = 8;
/// Lets a text fit the very box that it was measured to need.
constexpr float FIT_SLACK = 1.0001f;

/// A glyph in ems of the style's font size.
struct Letter {
    // Decides breaking as well as drawing: a line may break after a Hyphen or Space, must end at a
    // Newline, and a Space is never drawn.
    enum class Kind { Ink, Hyphen, Space, Newline };

    Kind kind;
    std::uint32_t glyph;
    float advance;
    Vec2 offset;
    RichText::Look look;
};

// The letters from begin up to but not including end. The width is in ems of the style's font
// size, and the scale is that of the largest letter, which sets the line's height.
struct Line {
    std::size_t begin, end;
    float width, scale;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

// Looking at one byte is enough, since no byte of a longer UTF-8 sequence equals any of these
// characters.
Letter::Kind KindOf(char letter) {
    switch (letter) {
        case '\n': return Letter::Kind::Newline;
        case '-': return Letter::Kind::Hyphen;
        case ' ':
        case '\t':
        case '\r': return Letter::Kind::Space;
        default: return Letter::Kind::Ink;
    }
}

std::vector<Letter> Shape(const RichText& text) {
    std::vector<Letter> letters;
    // Each run is shaped by itself, so there is no kerning across a change of look, and source
    // counts from the start of the run.
    for (const auto& [begin, end, look] : text.runs) {
        const std::string_view run = std::string_view(text.plain).substr(begin, end - begin);
        for (const Font::ShapedGlyph& shaped : Font::Get().Shape(run, look.cellWidth > 0)) {
            // In a cell of 0.6, an advance of 0.5 becomes 0.6 and the letter moves right by 0.05;
            // 0.7 is within 0.72 and moves left by 0.05; 0.8 keeps its own advance. Without a cell
            // the limit is zero, so the natural advance stays. Glyphs without an advance stay
            // without one.
            const bool fitsCell = shaped.advance > 0 && shaped.advance <= look.cellWidth * CELL_OVERHANG;
            const float advance = fitsCell ? look.cellWidth : shaped.advance;
            const Vec2 offset = shaped.offset + Vec2((advance - shaped.advance) / 2, 0);
            letters.push_back(
                {KindOf(run[shaped.source]), shaped.glyph, advance * look.scale, offset * look.scale, look});
        }
    }
    return letters;
}

/// Breaks after spaces and hyphens, and within a word only if it is wider than a whole line.
Block BreakLines(const std::vector<Letter>& letters, float maxWidth, float lineSpacing) {
    using enum Letter::Kind;
    Block block;
    // Spaces at the end of a line count neither for its width nor for its alignment. A line left
    // empty gets scale 1, so that a blank line still has height.
    const auto addLine = [&](std::size_t begin, std::size_t end) {
        while (end > begin && letters[end - 1].kind == Space) --end;
        Line line{begin, end, 0, begin == end ? 1.f : 0.f};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += letters[i].advance;
            line.scale = std::max(line.scale, letters[i].look.scale);
        }
        block.size.x = std::max(block.size.x, line.width);
        // Line spacing applies from the second line on: two lines at scale 1 and spacing 1.5 are
        // 1.2 + 1.8 = 3 ems high.
        block.size.y += line.scale * LINE_HEIGHT * (block.lines.empty() ? 1 : lineSpacing);
        block.lines.push_back(line);
    };

    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size();) {
        const Letter& letter = letters[i];
        if (letter.kind == Newline) {
            addLine(begin, i);
            begin = ++i;
            width = 0;
        } else if (letter.kind != Space && i > begin && width + letter.advance > maxWidth) {
            block.splitsWord |= lastBreak <= begin;
            // Goes back to the last break in this line and measures the letters after it again.
            // With none, the word is cut before this letter.
            if (lastBreak > begin) i = lastBreak;
            addLine(begin, i);
            begin = i;
            width = 0;
        } else {
            width += letter.advance;
            ++i;
            if (letter.kind != Ink) lastBreak = i;
        }
    }
    // A text that ends in a newline gets an empty last line here; a text without letters has no
    // lines.
    if (!letters.empty()) addLine(begin, letters.size());
    return block;
}

}  // namespace

// The laidOut flag makes the first call lay out even if its arguments equal the defaults. It is
// set last, so a first layout that throws is tried again.
void TextLayout::Set(std::string_view text, const TextStyle& newStyle, const Rect& newBox) {
    if (laidOut && text == source && newStyle == style && newBox == box) return;
    source = text;
    style = newStyle;
    box = newBox;
    LayOut();
    laidOut = true;
}

void TextLayout::LayOut() {
    // Absolute sizes in tags become shares of the style's font size here, and so shrink along with
    // the rest.
    RichText text = style.richText ? RichText::Parse(source, style.fontSize) : RichText::Verbatim(source);
    const std::vector<Letter> letters = Shape(text);
    // Must come after Shape, which still reads the plain text.
    plainText = std::move(text.plain);

    const Vec2 room(box.Size().x > 0 ? box.Size().x * FIT_SLACK : UNLIMITED,
                    box.Size().y > 0 ? box.Size().y * FIT_SLACK : UNLIMITED);
    const auto breakAt = [&](float size) {
        return BreakLines(letters, style.wrap ? room.x / size : UNLIMITED, style.lineSpacing);
    };
    const auto fitsAt = [&](float size) {
        const Block block = breakAt(size);
        return !block.splitsWord && block.size.x * size <= room.x && block.size.y * size <= room.y;
    };
    fontSize = style.fontSize;
    // Halves the gap between a size that fits and one that does not. From 36 down to 12 it tries
    // 24 first, and after eight steps is within 24 / 256, or about 0.1, of the limit. The smallest
    // size is used even if the text does not fit at it either.
    if (style.minFontSize > 0 && style.minFontSize < fontSize && !fitsAt(fontSize)) {
        float tooLarge = std::exchange(fontSize, style.minFontSize);
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const float middle = (fontSize + tooLarge) / 2;
            (fitsAt(middle) ? fontSize : tooLarge) = middle;
        }
    }

    const Block block = breakAt(fontSize);
    // The alignments are declared in the order of these shares: none, half and all of the spare room.
    const Vec2 share(static_cast<int>(style.align) / 2.f, 1 - static_cast<int>(style.verticalAlign) / 2.f);
    // Spare room is negative when the text is larger than its box, so centred text then sticks out
    // equally on both sides.
    const Vec2 size = block.size * fontSize, corner = box.min + (box.Size() - size) * share;
    bounds = {corner, corner + size};
    lineCount = static_cast<int>(block.lines.size());

    glyphs.clear();
    float bottom = bounds.max.y;
    for (const Line& line : block.lines) {
        const float em = line.scale * fontSize;
        // Must follow the same height rule as addLine in BreakLines, or the lines would not fill
        // the bounds.
        bottom -= em * LINE_HEIGHT * (&line == &block.lines.front() ? 1 : style.lineSpacing);
        // Lines are aligned within the block by the same share as the block within the box. The
        // baseline is 1.2 - 0.95 = 0.25 ems above the bottom of the line.
        Vec2 pen(corner.x + (size.x - line.width * fontSize) * share.x, bottom + em * (LINE_HEIGHT - BASELINE));
        for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            if (letter.kind != Letter::Kind::Space)
                glyphs.push_back(
                    {letter.glyph, pen + letter.offset * fontSize, letter.look.scale * fontSize, letter.look.color});
            pen.x += letter.advance * fontSize;
        }
    }
}

void TextLayout::Draw(DrawList& list, const Affine& transform, Color tint) const {
    const float pixelsPerUnit = list.PixelsPerUnit(transform);
    if (glyphs.empty() || tint.a <= 0 || !(pixelsPerUnit > 0) || !list.IsVisible(transform * InkBounds())) return;

    Font& font = Font::Get();
    const auto draw = [&](const PlacedGlyph& placed, float outline, Color color) {
        color.a *= tint.a;
        list.Draw(font.Glyph(placed.glyph, placed.size * pixelsPerUnit, outline),
                  transform * Affine::At(placed.position, 0, Vec2(placed.size)), {.tint = color});
    };
    // The alpha is 1 because the tint's alpha is multiplied in later; taking it here as well would
    // turn 0.5 into 0.25.
    const auto fill = [&](const PlacedGlyph& placed) {
        return placed.color.value_or(Color{tint.r, tint.g, tint.b, 1});
    };
    // A faded letter must not show its outline through itself, so each is drawn with its outline in one go. Unfaded,
    // all the outlines come first, so that none covers the letter before it.
    if (style.outline > 0 && tint.a * list.Alpha() < 1 && style.outlineColor.a >= 1) {
        for (const PlacedGlyph& placed : glyphs) {
            Color color = fill(placed);
            color.a *= tint.a;
            list.Draw(font.Glyph(placed.glyph, placed.size * pixelsPerUnit, style.outline, true),
                      transform * Affine::At(placed.position, 0, Vec2(placed.size)),
                      {.tint = color, .dark = style.outlineColor});
        }
        return;
    }
    // A translucent outline comes this way even when faded.
    if (style.outline > 0) {
        for (const PlacedGlyph& placed : glyphs) draw(placed, style.outline, style.outlineColor);
    }
    for (const PlacedGlyph& placed : glyphs) draw(placed, 0, fill(placed));
}

}  // namespace engine::inline render
