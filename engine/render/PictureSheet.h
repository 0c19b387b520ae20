#pragma once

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

    /// The page that holds its pixels, or -1 if it has none: a marker.
    int page = -1;
    /// Its pixels on the page: x, y (from the top row), width, height.
    glm::ivec4 pageRect{0};
    /// The corners of those pixels, relative to the pivot. The rectangle's top row lies at `inkMax.y`.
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

/// What the baker makes of one SVG file under one palette: the file `<path>.sheet` and its pages, which hold
/// premultiplied alpha (see Image::ReadPage).
struct PictureSheet {
    static constexpr float UNITS_PER_WORLD_UNIT = 100;
    static constexpr std::string_view SUFFIX = ".sheet";
    /// Pictures are spaced so that this many halvings of a page do not mix them.
    static constexpr int MIP_LEVELS = 3;

    std::vector<glm::ivec2> pageSizes;
    /// In the assembled drawing's order, back to front. A parent may come after its child.
    std::vector<SheetPicture> pictures;

    /// These throw std::runtime_error if the sheet is missing or damaged.
    static PictureSheet Read(const std::filesystem::path& file);
    static PictureSheet Decode(std::string_view text);
    std::string Encode() const;

    /// The file of a page, for a sheet's path without suffix ("room/lamp@pink").
    static std::string PagePath(std::string_view sheetPath, int page);

    /// Null if there is no such picture.
    const SheetPicture* Find(std::string_view name) const;
};

/// The two halves of a picture's name: "room/lamp@pink#shade" is the part "shade" of the sheet "room/lamp@pink".
struct PictureName {
    std::string_view sheet, part;

    static PictureName Split(std::string_view name);
};

}  // namespace engine::inline render
