#pragma once

#include "tools/bake/picture/Paints.h"

namespace tools::inline bake {

/// A source in plain SVG. Only the attributes that describe parts (`part`, `box`, `hidden`...) are still our own.
struct Drawing {
    /// A group that stands for the source's root.
    Node body;
    /// Gradients, clips, masks and the like, which the body refers to by id.
    std::vector<Node> definitions;
    std::vector<Node> styles;
};

/// Expands a source's variables, definitions, includes, repeats and recipes under a palette, which may be empty.
/// Throws BakeError.
Drawing Expand(const Library& library, std::string_view palette, Finish finish = Finish::Colored);

}  // namespace tools::inline bake
