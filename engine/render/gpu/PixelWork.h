#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine::inline render {

/// A premultiplied image at half its size, rounded up.
Image Halved(const Image& image);

/// The image within a ring of one pixel that repeats its edge, so that filtering never reaches its neighbours.
Image WithRim(const Image& image);

/// A few rectangles, in pixels from the top left, that hold all the ink of the image and do not overlap.
/// Empty if they would leave out too little to be worth their corners.
std::vector<Rect> InkCover(const Image& image);

}  // namespace engine::inline render
