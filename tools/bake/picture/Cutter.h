#pragma once

#include "engine/render/PictureSheet.h"
#include "tools/bake/picture/Expander.h"
#include "tools/bake/picture/Path.h"

namespace tools::inline bake {

/// One picture cut out of a drawing, not yet rasterised.
struct Cutout {
    /// Only its name, parent, place and `hidden` are filled in.
    engine::SheetPicture picture;
    /// SVG elements that draw it upright around its pivot.
    std::string elements;
    std::optional<Box> box;
    /// Left, bottom, right, top.
    glm::dvec4 border{0};
    double density = 0;
    /// How far blurs may carry its ink beyond its shapes.
    double bleed = 0;
    bool wantsGrey = false;
    Finish finish = Finish::Colored;
};

/// The pictures of a drawing, back to front. Throws BakeError.
std::vector<Cutout> CutParts(const Drawing& drawing);

/// The assembled drawing as one picture, whether or not the sheet has it. Parts can be shown and hidden by name.
Cutout CutWhole(const Drawing& drawing, const std::map<std::string, bool>& visibility = {});

}  // namespace tools::inline bake
