#include "engine/render/gpu/Brush.h"

#include <cmath>

namespace engine::inline render {
namespace {

/// How far the shine's streak leans to the right, per height.
constexpr float SHINE_SLANT = 0.4f;

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::floor((value > 0 ? value < 1 ? value : 1 : 0) * 255 + 0.5f));
}

Pixel Scaled(Color color, float factor, float alpha) {
    return {Byte(color.r * factor), Byte(color.g * factor), Byte(color.b * factor), Byte(alpha)};
}

}  // namespace

DrawList::Brush::Brush(const CachedPicture& picture, const Paint& paint, float alpha, const Rect& frame, float area)
    : picture(picture),
      paint(paint),
      shader(paint.material ? paint.material->shader : Shader::Default),
      alpha(alpha),
      frame(frame),
      variesAcross(shader == Shader::Gradient || shader == Shader::Shine) {
    Shade(plain, frame.min, {1, 1, 1, 1});
    const bool hasEffect = plain.dark != Pixel{} || shader == Shader::Shine;
    const bool seeThrough = plain.light.a < 255 || (shader == Shader::Gradient && paint.material->topColor.a < 1);
    needs = {hasEffect ? Program::Effects : Program::Textured, picture.texture, !seeThrough, area};
}

void DrawList::Brush::Shade(GpuVertex& vertex, Vec2 local, Color color) const {
    color = color * paint.tint;
    if (variesAcross) {
        const Material& material = *paint.material;
        const Vec2 size = frame.max - frame.min;
        const Vec2 at = size.x * size.y == 0 ? Vec2(0) : (local - frame.min) / size;
        if (shader == Shader::Gradient) {
            color = color * Lerp(material.bottomColor, material.topColor, at.y);
        } else {
            vertex.shine = Scaled(material.shineColor, 1, material.shineColor.a);
            vertex.shineDistance = at.x - 0.5f - SHINE_SLANT * (at.y - 0.5f) - material.scroll.x - material.scroll.y;
        }
    }
    const float opacity = std::min(color.a, 1.f) * alpha;
    vertex.light = Scaled(color, opacity, paint.additive || shader == Shader::Additive ? 0 : opacity);
    vertex.dark = Scaled(shader == Shader::Ghost ? color : paint.dark, opacity, shader == Shader::Grey ? 1 : 0);
}

}  // namespace engine::inline render
