/*
 * Gives bake tests a temporary source and output folder and ways to look at the result. Tests
 * write sources, then bake or ask for a sheet or pixel, which bakes first. Changes to the settings
 * take effect at the next bake, since each one builds a new Bakery.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/TempFolder.h"
#include "engine/render/PictureSheet.h"
#include "tools/bake/Bakery.h"
#include "tools/bake/Files.h"

namespace tests {

using namespace tools;

/// A folder of sources, and one to bake them into.
class BakeTest : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) const {
        WriteFileAtomically(settings.sourceFolder / path, text);
    }
    BakeReport Bake() const { return Bakery(settings).BakeAll(); }
    bool IsBaked(const std::string& path) const { return std::filesystem::exists(settings.bakedFolder / path); }

    engine::PictureSheet Sheet(const std::string& path) const {
        EXPECT_THAT(Bake().errors, testing::IsEmpty());
        return engine::PictureSheet::Read(settings.bakedFolder / (path + ".sheet"));
    }

    /// The baked pixel at a point of the source, relative to the picture's pivot.
    engine::Pixel PixelAt(const std::string& name, glm::vec2 point = {0, 0}) const {
        const auto [path, part] = engine::PictureName::Split(name);
        const engine::PictureSheet sheet = Sheet(std::string(path));
        const engine::SheetPicture* picture = sheet.Find(part);
        if (!picture) throw std::runtime_error("no picture " + name);
        // Source y points down and ink y up, so the top edge is -inkMax.y. With ink from -10 to
        // 10, point (0, 0) gives share (0.5, 0.5).
        const glm::vec2 share =
            (point - glm::vec2(picture->inkMin.x, -picture->inkMax.y)) / (picture->inkMax - picture->inkMin);
        // Written as a negation so that NaN, from ink of no size, also returns the empty pixel.
        if (!(share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1)) return {};
        const glm::ivec2 pixel(share * glm::vec2(picture->pixelSize));
        return sheet.ReadPixels(*picture).At(pixel.x, pixel.y);
    }

    // Must stay above settings, whose initializer calls folder.Path().
    engine::TempFolder folder;
    BakeSettings settings{.sourceFolder = folder.Path() / "content", .bakedFolder = folder.Path() / "baked"};
};

}  // namespace tests
