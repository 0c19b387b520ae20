#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::inline render {

/// One picture of a sheet. Lengths are in picture units (canvas units in UI, hundredths of a world unit), y up.
struct SheetPicture {
    /// What follows the '#' in the picture's name; empty for the whole drawing.
    std::string name;

    /// The size of its trimmed pixels; zero for a marker, which has none.
    glm::ivec2 pixelSize{0};
    /// Where they lie in the sheet's pixel file.
    std::size_t dataOffset = 0, dataSize = 0;
    /// Whether every one of them is opaque.
    bool opaque = false;
    /// The corners of those pixels, relative to the pivot. The top row lies at `inkMax.y`. Ink is ringed by a
    /// transparent pixel, except where it is cut off by the picture's box: sample with the edges clamped.
    glm::vec2 inkMin{0}, inkMax{0};

    /// Its size before the empty margins were trimmed off.
    glm::vec2 size{0};
    /// Where the pivot lies within `size`: (0, 0) is the bottom left corner, (1, 1) the top right.
    glm::vec2 pivot{0.5f};
    /// The nine-slice border: left, bottom, right, top. A picture with a border is never trimmed.
    glm::vec4 border{0};

    /// Where its pivot stands in the assembled drawing, relative to the drawing's origin (not to its parent).
    glm::vec2 position{0};
    /// Its turn in the assembled drawing, in degrees anticlockwise (not relative to its parent either).
    float rotation = 0;
    /// The name of the part that it is nested in, or empty.
    std::string parent;
    /// Whether the assembled drawing leaves it out, as it does alternatives and variants.
    bool hidden = false;
};

/// What the baker makes of one SVG file under one palette: `<path>.sheet`, which describes the pictures, and
/// `<path>.pixels`, which holds each one's pixels compressed on their own, so that only those in use are ever read.
struct PictureSheet {
    static constexpr float UNITS_PER_WORLD_UNIT = 100;
    static constexpr std::string_view SUFFIX = ".sheet";
    static constexpr std::string_view PIXELS_SUFFIX = ".pixels";

    /// In the assembled drawing's order, back to front. A parent may come after its child.
    std::vector<SheetPicture> pictures;
    /// Set by Read.
    std::filesystem::path pixelsFile;

    /// These throw std::runtime_error if the sheet is missing or damaged.
    static PictureSheet Read(const std::filesystem::path& file);
    static PictureSheet Decode(std::string_view text);
    std::string Encode() const;

    /// A picture's trimmed pixels, with premultiplied alpha. May be called on any thread.
    Image ReadPixels(const SheetPicture& picture) const;

    /// Null if there is no such picture.
    const SheetPicture* Find(std::string_view name) const;
};

/// The two halves of a picture's name: "room/lamp@pink#shade" is the part "shade" of the sheet "room/lamp@pink".
struct PictureName {
    std::string_view sheet, part;

    static PictureName Split(std::string_view name);
};

}  // namespace engine::inline render
