#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine::inline render {

class SortingGroup;

/// For components on the same object as a Drawable. Told once a frame at most, whether or not frames are drawn.
class IVisibilityListener {
public:
    virtual void OnBecameShown() {}
    virtual void OnBecameHidden() {}

protected:
    ~IVisibilityListener() = default;
};

/// A component that draws the Drawables on and below its object itself, as a canvas does; the camera leaves them alone.
/// A root that is itself a Drawable, with no other root above it, is sorted and drawn by the camera unless it is an
/// overlay.
class IDrawRoot {
public:
    /// Whether positions below it are screen pixels rather than world units.
    virtual bool IsOverlay() const = 0;

protected:
    ~IDrawRoot() = default;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
BOOST_DESCRIBE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// The base of all that is seen. The camera draws the enabled ones in its view by rising `sortingOrder`, then from far
/// (large z) to near, then in the order they were first activated.
/// A subclass that overrides Describe, OnActivated, OnDeactivated or OnParentChanged calls this class's too.
class Drawable : public Component, public ITinted {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged(const Object& moved, Keep keep) override;

    /// Adds this to `list`, usually with `Owner().WorldMatrix()` and `OwnPaint()`. Must not create or destroy objects.
    virtual void Draw(DrawList& list) = 0;
    /// A rectangle round all that Draw() draws, in the object's own space. Asked every frame, so keep it cheap.
    virtual Rect LocalBounds() const = 0;
    /// The same in world space. Override it too where things are kept in world space.
    virtual Rect WorldBounds() const;
    /// WorldBounds() in screen pixels from the bottom left.
    Rect ScreenBounds() const;
    /// The bounds it would have were `world` its object's world matrix, as WorldBounds() has them by default: to
    /// measure a place before going there.
    Rect WorldBoundsAt(const Mat4& world) const;
    Rect ScreenBoundsAt(const Mat4& world) const { return ToScreen(WorldBoundsAt(world)); }

    /// Whether it was enabled and in view at the end of the last frame.
    bool IsVisible() const { return visible; }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    int sortingOrder = 0;
    Color color{1, 1, 1, 1};
    Material material;
    MaskInteraction maskInteraction = MaskInteraction::None;

protected:
    Paint OwnPaint() const { return {.tint = color, .material = &material}; }
    /// From this object's world space to screen pixels.
    Rect ToScreen(const Rect& world) const;

private:
    friend class Stage;

    enum class DrawnBy { Camera, WorldRoot, OverlayRoot };

    bool visible = false;
    /// Its index among the Stage's drawables, while it is active.
    int stageIndex = -1;
    /// Decides between equals; 0 until first activated.
    std::uint64_t arrival = 0;
    // What its ancestors make of it, as of this version of the Stage's grouping.
    mutable std::uint64_t placeVersion = 0;
    mutable DrawnBy drawnBy = DrawnBy::Camera;
    mutable SortingGroup* group = nullptr;
};

}  // namespace engine::inline render
