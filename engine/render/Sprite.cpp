/*
 * Draws a picture, or a plain rectangle, in the object's space; drawing and bounds share the same
 * area and flip, so they agree.
 */
#include "engine/render/Sprite.h"

namespace engine::inline render {

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("picture", picture);
    fields.Optional("flipX", flipX);
    fields.Optional("flipY", flipY);
    fields.Optional("mode", mode);
    fields.Optional("size", size);
}

Rect Sprite::Area() const {
    if (mode == SpriteMode::Simple) return picture.Bounds();
    // A pivot of (0.5, 0) and a size of (4, 2) span (-2, 0) to (2, 2).
    const Vec2 corner = -picture.Pivot() * size;
    return {corner, corner + size};
}

Rect Sprite::LocalBounds() const {
    return flipX || flipY ? Flip() * Area() : Area();
}

void Sprite::Draw(DrawList& list) {
    // The flip comes first, in the object's own space, so it mirrors about the pivot whatever the
    // object's rotation.
    const Affine transform = Affine(Owner().WorldMatrix()) * Flip();
    switch (mode) {
        case SpriteMode::Simple: return list.Draw(picture, transform, OwnPaint());
        case SpriteMode::Sliced: return list.DrawSliced(picture, transform, Area(), OwnPaint());
        case SpriteMode::Tiled: return list.DrawTiled(picture, transform, Area(), OwnPaint());
        case SpriteMode::Fill: return list.Fill(transform, Area(), OwnPaint());
    }
}

}  // namespace engine::inline render
