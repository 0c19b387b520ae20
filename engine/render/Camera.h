#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Affine.h"

namespace engine::inline render {

/// An orthographic view along +z that fills the window. Screen positions are pixels from the bottom left.
class Camera final : public Component {
public:
    /// The enabled camera that was activated last; empty if there is none.
    static Handle<Camera> Main();

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// The window's width over its height.
    float Aspect() const;
    /// Half the height of the view, in world units: `orthographicSize`, or more on a screen narrower than `minAspect`.
    float ViewHalfHeight() const;
    /// Whether the screen is narrower than `minAspect`, so that the view reaches higher than `orthographicSize` has it.
    bool SeesMoreAbove() const;
    float ViewHalfWidth() const { return ViewHalfHeight() * Aspect(); }
    /// How much wider the view is than a screen of `minAspect` sees; 0 without a `minAspect`.
    float WidthBeyondLeast() const { return minAspect > 0 ? 2 * (ViewHalfWidth() - orthographicSize * minAspect) : 0; }
    /// What is in view, in world units.
    Rect ViewBounds() const;
    Affine WorldToScreenTransform() const;
    Affine ScreenToWorldTransform() const;

    /// The result's z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    /// The point under a pixel, `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float distance = 0) const;
    /// The same with the view running from (0, 0) to (1, 1).
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec2 viewport, float distance = 0) const;

    /// Half the height of the view, in world units, on a screen at least `minAspect` wide.
    float orthographicSize = 5;
    /// A screen narrower than this sees as wide a view as this shape would, and so sees more above: the view keeps its
    /// bottom edge. 0 keeps the height whatever the shape.
    float minAspect = 0;
    Color background{0, 0, 0, 1};
};

}  // namespace engine::inline render
