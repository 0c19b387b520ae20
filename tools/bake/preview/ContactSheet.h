#pragma once

#include "engine/render/Image.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace tools::inline bake {

/// Images in rows on one background, each above its caption.
class ContactSheet {
public:
    /// `image` has premultiplied alpha.
    void Add(engine::Image image, std::string caption);
    /// A lone image that is opaque comes out as it is.
    engine::Image Compose(glm::dvec4 background) const;

private:
    struct Cell {
        engine::Image image;
        std::string caption;
    };

    std::vector<Cell> cells;
};

/// Lays one premultiplied image over another, with its top left corner at `x`, `y`. It may stick out.
void Overlay(engine::Image& canvas, const engine::Image& image, int x, int y);

}  // namespace tools::inline bake
