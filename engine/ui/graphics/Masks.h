#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::inline ui {

/// Cuts its object and all below it off at the upright rectangle round its own, for the eye and for touches.
class RectClip final : public CanvasScope {
public:
    void Describe(Fields& fields) override;
    void Validate() override { RectOf(*this); }
    bool Enter(DrawList& list) override;
    void Leave(DrawList& list) override { list.PopClip(); }
    bool Admits(Vec2 screenPoint) const override { return Area().Contains(screenPoint); }

    Insets padding;

private:
    Rect Area() const;
};

/// Shows what is below its object only within the shape of the UIImage beside it. The image's colour makes no
/// difference, so a clear one masks unseen. Touches go by the rectangle.
class PictureMask final : public CanvasScope {
public:
    void Validate() override;
    bool Enter(DrawList& list) override;
    void Leave(DrawList& list) override { list.EndMask(); }
    bool Admits(Vec2 screenPoint) const override { return RectOf(*this).Contains(screenPoint); }
};

}  // namespace engine::inline ui
