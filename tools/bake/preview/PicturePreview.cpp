/*
 * Turns picture names into baked images and adds them to a contact sheet. Each name is resolved to
 * a sheet, its palettes and perhaps a part, which yields subjects: cutouts with captions, not yet
 * baked. Only when the subjects of all names are known is one zoom chosen, so that pictures keep
 * their relative sizes. Each subject is then baked at that zoom, and in parts mode its frame,
 * border and pivot are drawn on it.
 */
#include "tools/bake/preview/PicturePreview.h"

#include "tools/bake/Parallel.h"
#include "tools/bake/picture/PictureBaker.h"
#include "tools/bake/picture/Rasterizer.h"

#include <fmt/format.h>
#include <algorithm>

namespace tools::inline bake {
namespace {

using engine::Image;

// Limits for FittedZoom: the pixels of all pictures together, and the longest side of one.
constexpr double FITTED_AREA = 1500 * 700;
constexpr double FITTED_SIDE = 1800;
constexpr double MAX_FITTED_ZOOM = 3;
/// Room for the pivot's dot, in pixels.
constexpr double MARK_ROOM = 6;

struct Subject {
    Cutout cutout;
    std::string caption;
    bool isMarked = false;
};

/// Whether `name` is `pattern`, or starts with what comes before its final '*'.
bool Matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

// Gathers the subjects of one palette: the whole drawing if neither a part nor parts mode is asked
// for, otherwise the cutouts that match. An empty `part` matches all of them.
std::vector<Subject> SubjectsOf(const Library& library, const std::string& palette, std::string_view part,
                                const std::string& caption, const PreviewOptions& options) {
    std::vector<Subject> subjects;
    if (part.empty() && !options.parts) {
        std::map<std::string, bool> visibility;
        for (const std::string& name : options.show) visibility[name] = true;
        // Written after `show`, so a name in both lists is hidden.
        for (const std::string& name : options.hide) visibility[name] = false;
        const Drawing drawing = Expand(library, palette);
        CutParts(drawing);  // Whatever would fail the bake should fail here too.
        subjects.push_back({CutWhole(drawing, visibility), caption});
        return subjects;
    }
    for (Cutout& cutout : CutSheet(library, palette)) {
        // A copy, since the cutout that owns the name is moved away below.
        const std::string name = cutout.picture.name;
        if (part.empty() || Matches(part, name))
            subjects.push_back({std::move(cutout), name.empty() ? caption : name, options.parts});
    }
    if (subjects.empty()) throw std::runtime_error(fmt::format("{} has no part \"{}\"", caption, part));
    return subjects;
}

// Takes a name apart: a sheet "icons/heart@dark*" reads icons/heart.svg and previews each palette
// that starts with "dark". Without a palette the first one is used.
std::vector<Subject> SubjectsOf(const Sources& sources, DocumentCache& cache, const std::string& name,
                                const PreviewOptions& options) {
    const auto [sheet, part] = engine::PictureName::Split(name);
    const std::size_t at = sheet.find('@');
    const std::string path(sheet.substr(0, at));
    const std::string_view wanted = at == std::string_view::npos ? "" : sheet.substr(at + 1);
    const Library library(sources, cache, path + ".svg");

    std::vector<std::string> palettes = library.SheetPalettes();
    if (wanted.ends_with('*')) {
        std::erase_if(palettes, [&](const std::string& palette) { return !Matches(wanted, palette); });
    } else {
        palettes = {wanted.empty() ? palettes.front() : std::string(wanted)};
    }

    // Each task writes only to its own slot, so no lock is needed and the subjects keep the order
    // of the palettes.
    std::vector<std::vector<Subject>> found(palettes.size());
    ParallelFor(palettes.size(), [&](std::size_t i) {
        found[i] = SubjectsOf(library, palettes[i], part, palettes[i].empty() ? path : palettes[i], options);
    });
    std::vector<Subject> subjects;
    for (std::vector<Subject>& some : found) std::ranges::move(some, std::back_inserter(subjects));
    return subjects;
}

double FittedZoom(const std::vector<Subject>& subjects) {
    std::vector<Point> sizes(subjects.size());
    ParallelFor(subjects.size(), [&](std::size_t i) {
        // A copy is baked at low density just to learn the size, so the subject's own density is
        // untouched.
        Cutout rough = subjects[i].cutout;
        rough.density = 0.1;
        sizes[i] = BakePicture(rough).picture.size;
    });
    // Starting at 1 keeps the divisions below from dividing by zero.
    double area = 1, side = 1;
    for (const Point& size : sizes) {
        area += size.x * size.y;
        side = std::max({side, size.x, size.y * 1.6});
    }
    // The tightest limit wins. Four pictures of 1000 by 500 allow 0.72 by area and 1.8 by side, so
    // the zoom is 0.72. Heights count 1.6 times, which holds them to 1125 pixels.
    return std::min({MAX_FITTED_ZOOM, std::sqrt(FITTED_AREA / area), FITTED_SIDE / side});
}

/// The picture within its frame, with its nine-slice border and its pivot drawn on it.
Image Marked(const BakedPicture& baked, double zoom) {
    const engine::SheetPicture& picture = baked.picture;
    const Point size = Point(picture.size) * zoom;
    // The pivot becomes the origin. It is a fraction of the size measured from the bottom left,
    // while y grows downwards here: a size of 200 by 100 with pivot (0.5, 0) puts the corner at
    // (-100, -100).
    const Point corner = Point(-picture.pivot.x, picture.pivot.y - 1) * size;
    // The origin is included because the pivot may lie outside the picture. Whole numbers make one
    // unit of the area exactly one pixel.
    const Box area{glm::floor(glm::min(corner, 0.0) - MARK_ROOM), glm::ceil(glm::max(corner + size, 0.0) + MARK_ROOM)};
    const glm::dvec4 border = glm::dvec4(picture.border) * zoom;

    std::string marks = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#8884"/>)",
                                    corner.x, corner.y, size.x, size.y);
    // The border holds left, bottom, right and top, in that order.
    if (border != glm::dvec4(0)) {
        marks += fmt::format(R"(<path d="M{0},{5}v{7} M{1},{5}v{7} M{4},{2}h{6} M{4},{3}h{6}" stroke="#0a4"/>)",
                             corner.x + border[0], corner.x + size.x - border[2], corner.y + border[3],
                             corner.y + size.y - border[1], corner.x, corner.y, size.x, size.y);
    }
    marks += R"(<circle r="4" fill="#f03" stroke="#fff" stroke-width="1.5"/>)";

    const glm::ivec2 pixels(area.Size());
    // The ink is measured from the pivot with y upwards, so its top is -inkMax.y. Taking off
    // area.min turns that into a pixel of the image.
    const glm::ivec2 inkAt(glm::round(Point(picture.inkMin.x, -picture.inkMax.y) * zoom - area.min));
    Image image(pixels.x, pixels.y);
    Overlay(image, baked.pixels, inkAt.x, inkAt.y);
    // The marks go on last, so that the picture does not cover them.
    Overlay(image, RasterizeSvg(marks, area, pixels), 0, 0);
    return image;
}

}  // namespace

void PreviewPictures(const Sources& sources, const std::vector<std::string>& names, const PreviewOptions& options,
                     ContactSheet& sheet) {
    DocumentCache cache;
    std::vector<Subject> subjects;
    for (const std::string& name : names)
        std::ranges::move(SubjectsOf(sources, cache, name, options), std::back_inserter(subjects));

    const double zoom = options.zoom ? *options.zoom : FittedZoom(subjects);
    std::vector<Image> images(subjects.size());
    ParallelFor(subjects.size(), [&](std::size_t i) {
        // Each task changes only its own subject and image.
        subjects[i].cutout.density = zoom;
        BakedPicture baked = BakePicture(subjects[i].cutout);
        images[i] = subjects[i].isMarked ? Marked(baked, zoom) : std::move(baked.pixels);
    });
    // Adding happens after the parallel work, one by one, so the sheet follows the order of the
    // names.
    for (std::size_t i = 0; i < subjects.size(); ++i) sheet.Add(std::move(images[i]), subjects[i].caption);
}

}  // namespace tools::inline bake
