/*
 * Packs captioned images into rows and blends them onto one background. Compose measures the
 * cells, breaks them into rows, draws all captions as one SVG and then lays the images over it.
 * Blending works on premultiplied colours throughout, and the finished sheet is turned back to
 * straight alpha at the end.
 */
#include "tools/bake/preview/ContactSheet.h"

#include "tools/bake/picture/Node.h"
#include "tools/bake/picture/Rasterizer.h"

#include <algorithm>

namespace tools::inline bake {
namespace {

using engine::Image;
using engine::Pixel;

constexpr int GAP = 14;
constexpr int CAPTION_HEIGHT = 22;
constexpr int LETTER_WIDTH = 8;
constexpr double ASPECT = 1.7;

}  // namespace

void ContactSheet::Add(Image image, std::string caption) {
    cells.push_back({std::move(image), std::move(caption)});
}

Image ContactSheet::Compose(glm::dvec4 background) const {
    // An opaque image has the same pixels with and without premultiplied alpha, so it can skip the
    // conversion at the end. Its caption is dropped.
    if (cells.size() == 1 && !cells[0].image.IsEmpty() &&
        std::ranges::all_of(cells[0].image.Pixels(), [](const Pixel& pixel) { return pixel.a == 255; }))
        return cells[0].image;

    std::vector<glm::ivec2> sizes;
    double area = 0;
    int rowLimit = 0;
    for (const Cell& cell : cells) {
        // The caption's width is an estimate from its bytes, so a letter of several bytes counts
        // more than once.
        const int width = std::max(cell.image.Width(), LETTER_WIDTH * static_cast<int>(cell.caption.size())) + GAP;
        sizes.emplace_back(width, cell.image.Height() + CAPTION_HEIGHT + GAP);
        area += 1.0 * width * sizes.back().y;
        rowLimit = std::max(rowLimit, width);
    }
    // A sheet of this area and aspect is sqrt(area * ASPECT) wide, and 15 percent is added: an
    // area of 1000000 gives 1499. The limit must not fall below the widest cell, or the loop below
    // would place nothing and never end.
    rowLimit = std::max(rowLimit, static_cast<int>(std::sqrt(area * ASPECT) * 1.15));

    // Each cell's place is the middle of its caption; the cells of a row stand on one line.
    std::vector<glm::ivec2> places;
    glm::ivec2 total(GAP);
    for (std::size_t first = 0; first < cells.size(); first = places.size()) {
        glm::ivec2 row(0);
        for (std::size_t i = first; i < cells.size() && row.x + sizes[i].x <= rowLimit; ++i) {
            places.emplace_back(GAP + row.x + (sizes[i].x - GAP) / 2, 0);
            row = {row.x + sizes[i].x, std::max(row.y, sizes[i].y)};
        }
        total = {std::max(total.x, GAP + row.x), total.y + row.y};
        // The height of a row is known only now. With a tallest image of 100 the first row ends at
        // 14 + 136 = 150, so its images stand on 114 and the tallest starts at 14, one gap from
        // the top.
        for (std::size_t i = first; i < places.size(); ++i) places[i].y = total.y - GAP - CAPTION_HEIGHT;
    }

    const bool isDark = background.r + background.g + background.b < 1.5;
    Node captions{"g", {{"font-size", "14"}, {"text-anchor", "middle"}, {"fill", isDark ? "#fff" : "#40204f"}}};
    for (std::size_t i = 0; i < cells.size(); ++i)
        captions.Add({"text",
                      {{"x", std::to_string(places[i].x)}, {"y", std::to_string(places[i].y + 17)}},
                      {{.text = cells[i].caption}}});

    // The background is premultiplied too, as Overlay expects of both its images.
    const glm::u8vec4 bytes(glm::round(glm::dvec4(glm::dvec3(background) * background.a, background.a) * 255.0));
    Image sheet(total.x, total.y, {bytes.r, bytes.g, bytes.b, bytes.a});
    Overlay(sheet, RasterizeSvg(captions.ToXml(), {Point(0), total}, total), 0, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        Overlay(sheet, cells[i].image, places[i].x - cells[i].image.Width() / 2, places[i].y - cells[i].image.Height());
    sheet.Unpremultiply();
    return sheet;
}

void Overlay(Image& canvas, const Image& image, int x, int y) {
    // The bounds clip the image to the canvas: with y at -5, rows start at 5, which lands on
    // canvas row 0.
    for (int row = std::max(0, -y); row < std::min(image.Height(), canvas.Height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(image.Width(), canvas.Width() - x); ++column) {
            const Pixel over = image.At(column, row);
            if (over.a == 0) continue;
            Pixel& under = canvas.At(x + column, y + row);
            // Adding 127 rounds the division to the nearest. A channel of 100 with alpha 128 over
            // 200 gives 100 + (200 * 127 + 127) / 255 = 200.
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
                under.*channel = std::min(255, over.*channel + (under.*channel * (255 - over.a) + 127) / 255);
        }
    }
}

}  // namespace tools::inline bake
