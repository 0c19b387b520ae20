#pragma once

#include "engine/render/Drawable.h"

namespace engine::inline render {

enum class SpriteMode {
    Simple,  ///< At the picture's own size.
    Sliced,  ///< Stretched to `size`, its borders as they are.
    Tiled,   ///< Repeated to fill `size`.
    Fill,    ///< A plain rectangle of `size`, for skies and shades; needs no picture.
};
BOOST_DESCRIBE_ENUM(SpriteMode, Simple, Sliced, Tiled, Fill)

/// Shows a picture with its pivot at the object.
class Sprite final : public Drawable {
public:
    void Describe(Fields& fields) override;

    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;

    Picture picture;
    /// Mirrored about the pivot.
    bool flipX = false, flipY = false;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{1, 1};

private:
    Rect Area() const;
    Affine Flip() const { return Affine::At({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}); }
};

}  // namespace engine::inline render
