#pragma once

#include <boost/describe/enum.hpp>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine::inline ui {

enum class ImageMode {
    Fit,      ///< As large as fits, in proportion.
    Cover,    ///< In proportion over the whole rectangle; the rest is cut off.
    Stretch,  ///< Over the whole rectangle.
    Sliced,   ///< Stretched, but the picture's borders keep their size.
    Tiled,
};
BOOST_DESCRIBE_ENUM(ImageMode, Fit, Cover, Stretch, Sliced, Tiled)

/// Which way an image is uncovered as its fill amount rises.
enum class ImageFill { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };
BOOST_DESCRIBE_ENUM(ImageFill, None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise)

/// A picture in a rectangle; with no picture, plain colour.
class UIImage : public Graphic, public ILayoutSource {
public:
    /// Canvas units to one world unit of a picture, which makes a pixel of the art one canvas unit.
    static constexpr float PICTURE_SCALE = 100;

    void Describe(Fields& fields) override;
    void Validate() override;
    void Draw(DrawList& list) override;
    LayoutSize Measure(Axis axis) override { return {.preferred = NativeSize()[axis]}; }

    /// Draws it untinted, for a mask.
    void DrawShape(DrawList& list) const { DrawWith(list, {}); }

    /// The picture's size in canvas units.
    Vec2 NativeSize() const { return picture.Size() * PICTURE_SCALE; }
    void SetNativeSize() { Rectangle().SetSize(NativeSize()); }

    Picture picture;
    ImageMode mode = ImageMode::Fit;
    /// Scales the borders of a sliced picture and the tiles of a tiled one.
    float detailScale = 1;

    ImageFill fill = ImageFill::None;
    /// From 0 to 1.
    float fillAmount = 1;
    /// Where a round fill starts, in degrees clockwise from the top.
    float fillStart = 0;

private:
    bool IsPatterned() const { return picture && (mode == ImageMode::Sliced || mode == ImageMode::Tiled); }
    bool IsRoundFill() const { return fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise; }
    /// Where the whole picture goes when the rectangle is `rect`.
    Rect PictureArea(const Rect& rect) const;
    /// What a straight fill leaves of `area`.
    Rect FilledPart(const Rect& area) const;
    void DrawWith(DrawList& list, const Paint& paint) const;
    void DrawPatterned(DrawList& list, const Affine& transform, const Rect& area, const Paint& paint) const;
    void DrawCut(DrawList& list, const Affine& transform, const Rect& area, const Paint& paint) const;
};

}  // namespace engine::inline ui
