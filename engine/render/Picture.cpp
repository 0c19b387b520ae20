/*
 * Makes picture values from two sources, a baked sheet or an image built at run time, and answers
 * questions about their measures. Either way a picture ends up as a shared pointer to its data,
 * which carries a function that delivers the pixels later. Sheet lengths are scaled to world units
 * once, when the sheet is loaded. The getters fall back to neutral values for an empty picture.
 */
#include "engine/render/Picture.h"

#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/content/Value.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/gpu/PictureData.h"

namespace engine::inline render {
namespace {

// The rectangle's two corners with the pivot at the origin: size (2, 4) and pivot (0.5, 0.25) give
// (-1, -1) and (1, 3).
Rect AboutPivot(Vec2 size, Vec2 pivot) {
    return {-pivot * size, (1.f - pivot) * size};
}

/// The pictures of one sheet, as an asset.
struct SheetPictures {
    static SheetPictures Load(std::string_view path) {
        const auto file = Content::Folder().Find(fmt::format("{}{}", path, PictureSheet::SUFFIX));
        if (!file) throw ContentError(fmt::format("there is no drawing '{}'", path));
        SheetPictures loaded{std::make_shared<PictureSheet>(PictureSheet::Read(*file))};
        constexpr float SCALE = 1 / PictureSheet::UNITS_PER_WORLD_UNIT;
        for (const SheetPicture& part : loaded.sheet->pictures) {
            const Vec4 border = part.border * SCALE;
            loaded.pictures.push_back({
                .name = part.name.empty() ? std::string(path) : fmt::format("{}#{}", path, part.name),
                .bounds = AboutPivot(part.size * SCALE, part.pivot),
                .inkBounds = {part.inkMin * SCALE, part.inkMax * SCALE},
                .border = {border.x, border.y, border.z, border.w},
                .pixelSize = part.pixelSize,
                .opaque = part.opaque,
                .readPixels = [sheet = loaded.sheet, &part] { return sheet->ReadPixels(part); },
            });
        }
        return loaded;
    }

    std::shared_ptr<const PictureSheet> sheet;
    /// In the sheet's order.
    std::vector<PictureData> pictures;
};

}  // namespace

Picture Picture::Load(std::string_view reference) {
    const auto [path, partName] = PictureName::Split(reference);
    const auto asset = std::make_shared<Asset<SheetPictures>>(Asset<SheetPictures>::Load(path));
    const SheetPictures& loaded = **asset;
    const SheetPicture* part = loaded.sheet->Find(partName);
    if (!part) throw ContentError(fmt::format("the drawing '{}' has no part '{}'", path, partName));
    // The pointer shares ownership of the asset but points at one picture inside it, so the whole
    // sheet stays loaded. Both vectors have the same order, so the part's index in one serves for
    // the other.
    return Picture({asset, &loaded.pictures[part - loaded.sheet->pictures.data()]});
}

// Nothing is trimmed, so the ink fills the bounds: 200 x 100 pixels at 100 per unit, with a
// central pivot, run from (-1, -0.5) to (1, 0.5).
Picture Picture::FromImage(Image image, float pixelsPerUnit, Vec2 pivot, PictureBorder border) {
    image.Premultiply();
    const glm::ivec2 pixelSize(image.Width(), image.Height());
    const Rect bounds = AboutPivot(Vec2(pixelSize) / pixelsPerUnit, pivot);
    const bool opaque = std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    return Picture(std::make_shared<PictureData>(PictureData{
        .bounds = bounds,
        .inkBounds = bounds,
        .border = border,
        .pixelSize = pixelSize,
        .opaque = opaque,
        .readPixels = [image = std::move(image)] { return image; },
    }));
}

const std::string& Picture::Name() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

Rect Picture::Bounds() const {
    return data ? data->bounds : Rect{};
}

Rect Picture::InkBounds() const {
    return data ? data->inkBounds : Rect{};
}

Vec2 Picture::Size() const {
    return Bounds().Size();
}

Vec2 Picture::Pivot() const {
    const Vec2 size = Size();
    // The inverse of AboutPivot(): a minimum of -1 in a size of 2 gives 0.5. Without an area there
    // is nothing to divide by, so the centre is returned.
    return size.x > 0 && size.y > 0 ? -Bounds().min / size : Vec2(0.5f);
}

PictureBorder Picture::Border() const {
    return data ? data->border : PictureBorder{};
}

}  // namespace engine::inline render
