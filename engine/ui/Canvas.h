#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Drawable.h"

namespace engine::inline ui {

/// A component that changes how the objects below its own are drawn and touched: a group, a clip, a mask.
class CanvasScope : public Component {
public:
    /// Return false to have nothing drawn; Leave() is then not called.
    virtual bool Enter(DrawList& list) = 0;
    virtual void Leave(DrawList& list) = 0;
    /// Whether a touch at that screen point may reach this object and those below it.
    virtual bool Admits(Vec2 screenPoint) const = 0;
};

/// Draws the objects below it over the world, parents first and children in order, and lets them be touched.
/// An outermost canvas covers the screen, at the largest scale at which `referenceSize` fits; so it is never smaller
/// than that either way. A canvas inside another keeps its own rectangle and only lifts its part out of the order,
/// unless it `coversScreen`: then it lies over the screen as an outermost one would, whatever its parents' place and
/// scale, so that what it holds can stand exactly where the same layout stands on another canvas.
class Canvas final : public Component, public IDrawRoot {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override { FitToScreen(); }
    void OnActivated() override;
    void OnDeactivated() override;
    bool IsOverlay() const override { return true; }

    /// The outermost canvas that `object` is in, or null.
    static Canvas* RootOf(const Object& object);
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;
    /// Whether it lies over the screen by its own `referenceSize`: an outermost canvas always does.
    bool CoversScreen() const;

    /// For the module.
    static void FitAll();
    static void DrawAll(DrawList& list);
    static PointerHit Raycast(Vec2 screenPoint);

    /// Higher canvases lie on top; of equal ones, that which was activated last.
    int sortingOrder = 0;
    Vec2 referenceSize{2048, 1536};
    /// A canvas inside another that does not lift touches is drawn in its own order but touched in its parent's: a
    /// counter can be seen above the dim of a popup, which still takes the touches that land on the counter.
    bool liftsTouches = true;
    /// For a canvas inside another.
    bool coversScreen = false;

private:
    void FitToScreen();
};

}  // namespace engine::inline ui
