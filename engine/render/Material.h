#pragma once

#include <boost/describe/enum.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace engine::inline render {

enum class Shader {
    Default,
    Additive,  ///< Adds light.
    Shine,     ///< A streak of light lies over the picture, placed by `scroll`.
    Gradient,  ///< Tinted from `bottomColor` to `topColor`.
    Grey,      ///< Without colour, then tinted.
    Ghost,     ///< A flat silhouette in the tint's colour.
};
BOOST_DESCRIBE_ENUM(Shader, Default, Additive, Shine, Gradient, Grey, Ghost)

/// How a picture is shaded. A plain value: each drawable has its own.
struct Material {
    Shader shader = Shader::Default;
    /// Where the shine's streak is, in picture sizes from the middle. It repeats every 2, and is out of sight at 1.
    Vec2 scroll{0, 0};
    Color shineColor{1, 1, 1, 0.6f};
    Color topColor{1, 1, 1, 1};
    Color bottomColor{1, 1, 1, 1};

    void Describe(Fields& fields);
};

}  // namespace engine::inline render
