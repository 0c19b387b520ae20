#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Drawable.h"

namespace engine::inline render {

/// A band through points, smooth at its edges: what lines and trails have in common.
class Ribbon : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    Rect WorldBounds() const override;

    /// In the object's own units.
    float width = 0.1f;
    /// Both run from 0 at the first point to 1 at the last.
    Curve widthAlong = Curve::Constant(1);
    Gradient colorAlong;
    /// Stretched along it, its left edge at the first point. Without one the ribbon is plain colour.
    Picture picture;
    /// A rim on both sides, outside `width`.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

protected:
    virtual int KnotCount() const = 0;
    /// In world space.
    virtual Vec2 Knot(int index) const = 0;

private:
    void DrawBand(DrawList& list, float extraWidth, bool isOutline);

    // Kept between frames only for their memory.
    std::vector<Vec2> path;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace engine::inline render
