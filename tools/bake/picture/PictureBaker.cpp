/*
 * Turns SVG sources into picture sheets, each a blob of compressed pixels and an encoded index
 * into it. Planning makes one job per palette of a source. A job cuts the library into cutouts,
 * with grey and shine variants where they are wanted, and bakes them in parallel. Baking measures
 * a cutout, draws it on a pixel grid, trims it to its ink and records its frame in units with y
 * pointing up. The blobs are joined only afterwards, in the order of the cutouts, since the
 * offsets depend on it.
 */
#include "tools/bake/picture/PictureBaker.h"

#include "tools/bake/Parallel.h"
#include "tools/bake/picture/Rasterizer.h"

#include <fmt/format.h>
#include <algorithm>

namespace tools::inline bake {
namespace {

using engine::Image;
using engine::PictureSheet;
using engine::Pixel;

constexpr std::string_view SOURCE_SUFFIX = ".svg";
constexpr double MAX_SIDE = 8192;
/// Empty pixels left around measured ink, so that there is a ring of them to keep after trimming.
constexpr double MARGIN = 3;

/// Pixels from `min` up to but not including `max`.
struct PixelBounds {
    glm::ivec2 min, max;
};

std::optional<PixelBounds> InkOf(const Image& image) {
    // Starts inside out, so the first row with ink sets both corners.
    PixelBounds ink{{image.Width(), image.Height()}, {0, 0}};
    const auto isInk = [](const Pixel& pixel) { return pixel.a != 0; };
    for (int y = 0; y < image.Height(); ++y) {
        const std::span row(&image.At(0, y), image.Width());
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end()) continue;
        // The base of the reverse iterator is one past the last ink pixel, as the exclusive `max`
        // needs: ink in columns 2 to 4 gives 5.
        const auto last = std::find_if(row.rbegin(), row.rend(), isInk).base();
        ink = {glm::min(ink.min, glm::ivec2(first - row.begin(), y)),
               glm::max(ink.max, glm::ivec2(last - row.begin(), y + 1))};
    }
    if (ink.max.x == 0) return {};
    return ink;
}

/// What to rasterise: the box, or the ink with a margin, on a grid of pixels that has a corner at the pivot.
std::optional<std::pair<Box, glm::ivec2>> CanvasOf(const Cutout& cutout) {
    std::optional<Box> area = cutout.box ? cutout.box : MeasureSvg(cutout.elements);
    if (!area) return {};
    if (!cutout.box) area = Box{area->min - cutout.bleed, area->max + cutout.bleed};

    const double longest = std::max(area->Size().x, area->Size().y);
    // Leaves room for both margins and for the pixel that rounding outwards may add at each end.
    // An area 4096 units long gets at most 8184 / 4096, or about 2 pixels per unit.
    const double density = std::min(cutout.density, (MAX_SIDE - 2 * MARGIN - 2) / longest);
    // Both edges land on whole pixels counted from the origin. At density 2, -10.3 becomes -20.6,
    // less the margin -23.6, then -24, which is -12 units.
    if (!cutout.box)
        area =
            Box{glm::floor(area->min * density - MARGIN) / density, glm::ceil(area->max * density + MARGIN) / density};
    return std::pair(*area, glm::max(glm::ivec2(glm::round(area->Size() * density)), 1));
}

// The pivot is the origin as a fraction of the frame, with y counted from the bottom. A frame from
// (-10, -30) to (30, 10) has its pivot at (0.25, 0.25).
void SetFrame(engine::SheetPicture& picture, const Box& frame) {
    picture.size = frame.Size();
    picture.pivot = Point(-frame.min.x, frame.max.y) / frame.Size();
}

std::vector<Output> BakeSheet(const std::vector<Cutout>& cutouts, const std::string& path) {
    PictureSheet sheet;
    sheet.pictures.resize(cutouts.size());
    std::vector<std::string> blobs(cutouts.size());
    // Each index writes only to its own slots, which were sized beforehand, so the workers need no
    // lock.
    ParallelFor(cutouts.size(), [&](std::size_t index) {
        const BakedPicture baked = BakePicture(cutouts[index]);
        sheet.pictures[index] = baked.picture;
        if (!baked.pixels.IsEmpty()) blobs[index] = baked.pixels.Compress();
    });

    std::string pixels;
    // Pictures without pixels keep their entry with a size of 0. Blobs of 100, 0 and 50 bytes get
    // the offsets 0, 100 and 100.
    for (std::size_t index = 0; index < blobs.size(); ++index) {
        sheet.pictures[index].dataOffset = pixels.size();
        sheet.pictures[index].dataSize = blobs[index].size();
        pixels += blobs[index];
    }
    return {{path + std::string(PictureSheet::PIXELS_SUFFIX), std::move(pixels)},
            {path + std::string(PictureSheet::SUFFIX), sheet.Encode()}};
}

/// All that a sheet is made from.
std::string EssenceOf(const std::vector<Cutout>& cutouts) {
    std::string essence;
    for (const Cutout& cutout : cutouts) essence += PictureSheet{{cutout.picture}}.Encode() + cutout.elements;
    return essence;
}

std::vector<Job> PlanSheets(const Sources& sources, DocumentCache& cache, const std::string& path) {
    // A leading underscore means no sheet of its own, though the document still goes through the
    // cache.
    if (std::filesystem::path(path).filename().string().starts_with('_')) {
        cache.Get(sources, path);
        return {};
    }
    const auto library = std::make_shared<const Library>(sources, cache, path);
    std::vector<std::string> inputs;
    for (const Document* document : library->Documents()) inputs.push_back(document->hash);

    std::vector<Job> jobs;
    for (const std::string& palette : library->SheetPalettes()) {
        const std::string sheet =
            path.substr(0, path.size() - SOURCE_SUFFIX.size()) + (palette.empty() ? "" : '@' + palette);
        // The jobs hold the library by shared pointer and copy the strings, so they can run after
        // planning has returned.
        jobs.push_back({.name = sheet + std::string(PictureSheet::SUFFIX),
                        .inputs = inputs,
                        .run = [=] { return BakeSheet(CutSheet(*library, palette), sheet); },
                        .essence = [=] { return EssenceOf(CutSheet(*library, palette)); }});
    }
    return jobs;
}

}  // namespace

Baker PictureBaker() {
    return {std::string(SOURCE_SUFFIX), "picture",
            [cache = std::make_shared<DocumentCache>()](const Sources& sources, const std::string& path) {
                return PlanSheets(sources, *cache, path);
            }};
}

std::vector<Cutout> CutSheet(const Library& library, std::string_view palette) {
    std::vector<Cutout> cutouts = CutParts(Expand(library, palette));
    if (std::ranges::none_of(cutouts, &Cutout::wantsGrey)) return cutouts;

    // Variants come from expanding the whole library again with another finish, and follow the
    // plain pictures. "hat" adds "hat-grey" and "hat-shine"; an unnamed picture adds "grey" and
    // "shine".
    for (const auto& [finish, suffix] : {std::pair(Finish::Grey, "grey"), std::pair(Finish::Shine, "shine")}) {
        for (Cutout& variant : CutParts(Expand(library, palette, finish))) {
            if (!variant.wantsGrey) continue;
            std::string& name = variant.picture.name;
            name = name.empty() ? suffix : fmt::format("{}-{}", name, suffix);
            variant.picture.hidden = true;
            variant.finish = finish;
            cutouts.push_back(std::move(variant));
        }
    }
    return cutouts;
}

BakedPicture BakePicture(const Cutout& cutout) {
    BakedPicture baked{cutout.picture};
    engine::SheetPicture& picture = baked.picture;
    const auto canvas = CanvasOf(cutout);
    if (!canvas) return baked;
    const Box& area = canvas->first;
    const glm::ivec2 size = canvas->second;
    // A given box is the frame even if nothing is drawn in it, so this comes before the return for
    // missing ink.
    if (cutout.box) SetFrame(picture, area);

    Image image = RasterizeSvg(cutout.elements, area, size);
    // Brightness becomes the alpha of premultiplied white: red 200 gives four times 200, and black
    // vanishes. The ink must be sought after this, as it is found by alpha.
    if (cutout.finish == Finish::Shine)
        for (Pixel& pixel : image.Pixels()) pixel = {pixel.r, pixel.r, pixel.r, pixel.r};
    const std::optional<PixelBounds> ink = InkOf(image);
    if (!ink) return baked;

    const bool isSliced = cutout.border != glm::dvec4(0);
    // A sliced picture with a box keeps its whole canvas, so that its borders are still measured
    // from the edges of the box. Others keep the ink and a ring of one pixel, cut off at the
    // canvas.
    const PixelBounds kept = isSliced && cutout.box
                                 ? PixelBounds{{0, 0}, size}
                                 : PixelBounds{glm::max(ink->min - 1, 0), glm::min(ink->max + 1, size)};
    const auto inUnits = [&](const PixelBounds& bounds) {
        return Box{area.At(Point(bounds.min) / Point(size)), area.At(Point(bounds.max) / Point(size))};
    };
    // Without a box the frame hugs the ink and leaves out the ring, except for sliced pictures,
    // whose frame must match the kept pixels.
    if (!cutout.box) SetFrame(picture, inUnits(isSliced ? kept : *ink));

    const Box covered = inUnits(kept);
    // Flipping y swaps the ends: -30 to 10 downwards becomes -10 to 30 upwards.
    picture.inkMin = {covered.min.x, -covered.max.y};
    picture.inkMax = {covered.max.x, -covered.min.y};
    picture.border = cutout.border;
    picture.pixelSize = kept.max - kept.min;
    baked.pixels = image.Cropped(kept.min.x, kept.min.y, picture.pixelSize.x, picture.pixelSize.y);
    picture.opaque = std::ranges::all_of(baked.pixels.Pixels(), [](const Pixel& pixel) { return pixel.a == 255; });
    return baked;
}

}  // namespace tools::inline bake
