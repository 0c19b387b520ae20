/*
 * Turns text into placed glyphs with HarfBuzz and draws single glyphs as pictures with FreeType.
 * Shape yields glyph indices, with advances and offsets as fractions of an em, and Glyph takes
 * such an index and returns its picture at a size. Glyph looks in a cache first; on a miss
 * Rasterise builds the picture from the coverage that Render draws, once for the ink and once more
 * for the bare letter if it is framed. Both libraries read the same font file, so their glyph
 * indices agree.
 */
#include "engine/render/text/Font.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/content/Content.h"
#include "engine/content/Value.h"
#include "engine/core/Global.h"
#include "engine/render/Image.h"

namespace engine::inline render {
namespace {

constexpr std::string_view FONT_FILE = "fonts/Quicksand-Bold.ttf";
/// Glyphs are drawn in a ladder of sizes, so that a text that is being scaled needs only a few of them.
constexpr float SIZES_PER_DOUBLING = 3;
constexpr float SMALLEST_PIXELS = 8, LARGEST_PIXELS = 400;
/// Beyond this many pixels of glyphs, all are forgotten, and those in use are drawn afresh.
constexpr std::size_t PIXELS_KEPT = 2'000'000;
/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

// Makes a C release function into a deleter that stores nothing, so an Owned is as small as a bare
// pointer. It is not called for null.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// A glyph's coverage, one byte a pixel, top row first; `left` and `top` place it about the pen.
struct Coverage {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0, left = 0, top = 0;

    std::uint8_t At(int x, int y) const {
        // Outside the bitmap there is no coverage, so Rasterise can look up a smaller or empty
        // letter at any position of the ink.
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : 0;
    }
};

}  // namespace

struct Font::Face {
    Picture Rasterise(std::uint32_t glyph, float pixelsPerEm, float outline, bool framed);
    Coverage Render(std::uint32_t glyph, float pixelsPerEm, float outline);

    // Members are destroyed from last to first, so the face and the stroker go before the library
    // that they were made from. Keep the library above them.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;

    std::unordered_map<std::uint64_t, Picture> pictures;
    std::size_t pixelsHeld = 0;
};

Font& Font::Get() {
    return Global<Font>();
}

Font::Font() : face(std::make_unique<Face>()) {
    const std::string file = Content::File(FONT_FILE).string();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &outlines) ||
                        FT_Stroker_New(library, &stroker);
    // Ownership is taken before the check, so that a failure half way still releases whatever was
    // opened.
    face->library.reset(library);
    face->outlines.reset(outlines);
    face->stroker.reset(stroker);
    if (failed) throw ContentError(file + ": the font cannot be read");

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font holds its face and the face its blob, so both locals
    // may let go here. A new font is scaled to the face's units per em, which Shape divides by.
    face->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text, bool separately) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset, so text runs from left to
    // right whatever its script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Learning readers need to see each letter, so there are never ligatures.
    const hb_feature_t off[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    // The count selects from the list: ligatures are off either way, and kerning too if
    // `separately`.
    hb_shape(face->shaper.get(), buffer.get(), off, separately ? 2 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index rather than a character, and `cluster` a
        // byte offset into `text`. With 1000 units to the em, an advance of 600 becomes 0.6.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

Picture Font::Glyph(std::uint32_t glyph, float pixelsPerEm, float outline, bool framed) {
    // A little larger than it is shown, as letters seldom fall on whole pixels.
    const float wanted = std::clamp(pixelsPerEm * 1.2f, SMALLEST_PIXELS, LARGEST_PIXELS);
    // Rounds up to the next size of the ladder: 40 pixels are wanted as 48, whose log2 times 3 is
    // 16.75, so rung 17, drawn at 51 pixels.
    const auto rung = static_cast<std::uint64_t>(std::ceil(std::log2(wanted) * SIZES_PER_DOUBLING));
    const auto thousandths = static_cast<std::uint64_t>(std::clamp(outline, 0.f, 1.f) * 1000);
    // Without an outline there is nothing to frame, so the plain picture is shared.
    framed = framed && thousandths > 0;
    // The glyph fills the low 32 bits, the rung starts at bit 32, the thousandths, at most 1000,
    // at bit 48, and the flag is bit 60, so no two fields overlap.
    const std::uint64_t key = glyph | rung << 32 | thousandths << 48 | std::uint64_t{framed} << 60;
    if (const auto found = face->pictures.find(key); found != face->pictures.end()) return found->second;

    if (face->pixelsHeld > PIXELS_KEPT) {
        face->pictures.clear();
        face->pixelsHeld = 0;
    }
    const float pixels = std::round(std::exp2(rung / SIZES_PER_DOUBLING));
    // Drawn with the rounded outline that is in the key, so equal keys mean equal pictures. Empty
    // results, such as a space, are kept too.
    return face->pictures[key] = face->Rasterise(glyph, pixels, thousandths / 1000.f, framed);
}

Coverage Font::Face::Render(std::uint32_t index, float pixelsPerEm, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(outlines.get(), 0, static_cast<FT_UInt>(pixelsPerEm)) ||
        FT_Load_Glyph(outlines.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(outlines->glyph, &glyph))
        return {};
    if (outline > 0) {
        // The radius is in 64ths of a pixel: an outline of 0.05 em at 51 pixels gives 163, about
        // two and a half pixels.
        FT_Stroker_Set(stroker.get(), std::lround(outline * pixelsPerEm * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker.get(), false, true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Owned only now, because stroking and conversion replace the glyph and free the one before;
    // if conversion fails, this frees the outline that remains.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    if (failed) return {};
    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Coverage coverage{.width = static_cast<int>(drawn.bitmap.width),
                      .height = static_cast<int>(drawn.bitmap.rows),
                      .left = drawn.left,
                      .top = drawn.top};
    coverage.pixels.resize(static_cast<size_t>(coverage.width) * coverage.height);
    // Rows in FreeType's bitmap may be padded to `pitch` bytes, so each is copied by itself into
    // the tightly packed coverage.
    for (int y = 0; y < coverage.height; ++y)
        std::copy_n(drawn.bitmap.buffer + y * drawn.bitmap.pitch, coverage.width,
                    coverage.pixels.begin() + y * coverage.width);
    return coverage;
}

Picture Font::Face::Rasterise(std::uint32_t index, float pixelsPerEm, float outline, bool framed) {
    const Coverage ink = Render(index, pixelsPerEm, outline);
    if (ink.width == 0 || ink.height == 0) return {};
    const Coverage letter = framed ? Render(index, pixelsPerEm, 0) : Coverage{};
    // Both bitmaps are placed about the same pen, so the difference leads from an ink pixel to the
    // letter's. With lefts of -2 and 1, dx is -3, and ink column 3 meets letter column 0.
    const int dx = ink.left - letter.left, dy = letter.top - ink.top;

    Image image(ink.width + 2, ink.height + 2);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            // Taking the larger keeps the letter's share from exceeding one. With inner 50 and
            // alpha 250 the grey is 51; pure outline comes out black and the letter's inside
            // white.
            const std::uint8_t inner = letter.At(x + dx, y + dy), alpha = std::max(ink.At(x, y), inner);
            // Straight alpha: the letter's share of what is covered.
            const auto white =
                static_cast<std::uint8_t>(!framed      ? 255
                                          : alpha == 0 ? 0
                                                       : std::lround(255.f * static_cast<float>(inner) / alpha));
            image.At(x + 1, y + 1) = {white, white, white, alpha};
        }
    }
    pixelsHeld += image.Pixels().size();
    // The pen's place as a fraction of the image from its bottom left, border included. Ink of 30
    // by 40 with left -2 and top 35 gives 3/32 and 6/42.
    const Vec2 pivot = Vec2(1 - ink.left, 1 + ink.height - ink.top) / Vec2(image.Width(), image.Height());
    return Picture::FromImage(std::move(image), pixelsPerEm, pivot);
}

}  // namespace engine::inline render
