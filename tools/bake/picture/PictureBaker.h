#pragma once

#include "tools/bake/picture/Cutter.h"

namespace tools::inline bake {

/// Bakes each `.svg` source to one sheet for each of its palettes.
Baker PictureBaker();

/// Every picture of a sheet, the grey and shine variants included.
std::vector<Cutout> CutSheet(const Library& library, std::string_view palette);

struct BakedPicture {
    engine::SheetPicture picture;
    /// Trimmed, with premultiplied alpha.
    engine::Image pixels;
};

BakedPicture BakePicture(const Cutout& cutout);

}  // namespace tools::inline bake
