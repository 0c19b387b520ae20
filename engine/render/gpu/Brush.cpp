/*
 * Works out the colours that a picture's vertices carry and the program that its batch needs. The
 * constructor shades one plain vertex, which Vertex copies for each point; only gradients and
 * shines are shaded again at every vertex. The same plain vertex shows whether the cheaper
 * Textured program will do.
 */
#include "engine/render/gpu/Brush.h"

#include <cmath>

namespace engine::inline render {
namespace {

/// How far the shine's streak leans to the right, per height.
constexpr float SHINE_SLANT = 0.4f;

std::uint8_t Byte(float value) {
    // Rounds to the nearest, so 0.5 gives 128. Values out of range are clamped, and NaN becomes 0.
    return static_cast<std::uint8_t>(std::floor((value > 0 ? value < 1 ? value : 1 : 0) * 255 + 0.5f));
}

Pixel Scaled(Color color, float factor, float alpha) {
    return {Byte(color.r * factor), Byte(color.g * factor), Byte(color.b * factor), Byte(alpha)};
}

/// The colour with the share `grey` of it turned to its brightness, weighed as the shader weighs a picture's.
Color Greyed(Color color, float grey) {
    if (grey <= 0) return color;
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {std::lerp(color.r, brightness, grey), std::lerp(color.g, brightness, grey),
            std::lerp(color.b, brightness, grey), color.a};
}

}  // namespace

// Keeps references to `picture` and `paint`, so both must outlive the brush.
DrawList::Brush::Brush(const CachedPicture& picture, const Paint& paint, float alpha, float grey, const Rect& frame,
                       float area)
    : picture(picture),
      paint(paint),
      shader(paint.material ? paint.material->shader : Shader::Default),
      alpha(alpha),
      grey(grey),
      frame(frame),
      variesAcross(shader == Shader::Gradient || shader == Shader::Shine) {
    Shade(plain, frame.min, {1, 1, 1, 1});
    // With `dark` all zero and no shine, the Effects program would give the same result as
    // Textured.
    const bool hasEffect = plain.dark != Pixel{} || shader == Shader::Shine;
    // The plain vertex is shaded at the bottom of the frame, so a gradient's top colour has to be
    // checked separately.
    const bool seeThrough = plain.light.a < 255 || (shader == Shader::Gradient && paint.material->topColor.a < 1);
    needs = {hasEffect ? Program::Effects : Program::Textured, picture.texture, !seeThrough, area};
}

void DrawList::Brush::Shade(GpuVertex& vertex, Vec2 local, Color color) const {
    color = color * paint.tint;
    if (variesAcross) {
        const Material& material = *paint.material;
        const Vec2 size = frame.max - frame.min;
        // A frame without area would divide by zero.
        const Vec2 at = size.x * size.y == 0 ? Vec2(0) : (local - frame.min) / size;
        if (shader == Shader::Gradient) {
            color = color * Lerp(material.bottomColor, material.topColor, at.y);
        } else {
            vertex.shine = Scaled(Greyed(material.shineColor, grey), 1, material.shineColor.a);
            // The middle of the streak lies where this is zero: without scroll, at x 0.5 halfway
            // up and at x 0.7 at the top.
            vertex.shineDistance = at.x - 0.5f - SHINE_SLANT * (at.y - 0.5f) - material.scroll.x - material.scroll.y;
        }
    }
    const float opacity = std::min(color.a, 1.f) * alpha;
    color = Greyed(color, grey);
    // The colour is multiplied by the opacity even where alpha is written as zero, so additive
    // things fade too.
    vertex.light = Scaled(color, opacity, paint.additive || shader == Shader::Additive ? 0 : opacity);
    // For Ghost, `dark` equals `light`, and the picture's own colour cancels out in the shader:
    // only its shape remains, in the given colour.
    vertex.dark =
        Scaled(shader == Shader::Ghost ? color : Greyed(paint.dark, grey), opacity, shader == Shader::Grey ? 1 : grey);
}

}  // namespace engine::inline render
