#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Math.h"

namespace engine::inline render {

class Image;
struct PictureData;

/// The widths of the edges that keep their size when a picture is sliced.
struct PictureBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A cheap value that names one picture and keeps it loaded. In content it is written `room/doorbell#bell`.
/// Measures are in world units with y up; an empty picture measures zero. Pixels are read when first drawn.
class Picture {
public:
    Picture() = default;

    /// The baked picture `sheet#part`. Throws ContentError if there is none.
    static Picture Load(std::string_view reference);
    /// A picture made at run time, of straight alpha. `pivot` runs from (0, 0) at the bottom left to (1, 1) at the top
    /// right.
    static Picture FromImage(Image image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f},
                             PictureBorder border = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The reference that it was loaded by; empty for one made at run time.
    const std::string& Name() const;
    /// The picture's rectangle, with the pivot at the origin.
    Rect Bounds() const;
    /// The part of Bounds() that is left when transparent margins are cut off.
    Rect InkBounds() const;
    Vec2 Size() const;
    /// The pivot within Bounds(), from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    PictureBorder Border() const;

    /// For the renderer.
    const PictureData* Data() const { return data.get(); }

private:
    explicit Picture(std::shared_ptr<const PictureData> data) : data(std::move(data)) {}

    std::shared_ptr<const PictureData> data;
};

}  // namespace engine::inline render

template <>
struct engine::content::Codec<engine::Picture> {
    static void Read(Picture& target, const Value& value, const Reader&) { target = Picture::Load(value.AsText()); }
};
