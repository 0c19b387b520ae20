#pragma once

#include "engine/render/Image.h"
#include "tools/bake/picture/Path.h"

#include <optional>

namespace tools::inline bake {

/// A rectangle that holds all that some SVG elements draw, or nothing if they draw nothing. It may be too large, as
/// clips are ignored; and blurs reach beyond it.
std::optional<Box> MeasureSvg(std::string_view elements);

/// Draws the `area` of some SVG elements on `size` pixels, with premultiplied alpha.
engine::Image RasterizeSvg(std::string_view elements, const Box& area, glm::ivec2 size);

}  // namespace tools::inline bake
