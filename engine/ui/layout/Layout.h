#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::inline ui {

/// The room that something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// A component that knows how large its object would like to be.
class ILayoutSource {
public:
    /// Widths are settled before any height is asked for.
    virtual LayoutSize Measure(Axis axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// A component that takes part in each frame's layout step while it is active. The step follows all ticks, and goes
/// on while the app is paused.
class LayoutController : public Component {
public:
    void Validate() override { RectOf(*this); }
    void OnActivated() override;
    void OnDeactivated() override;

    /// Sizes its own object. Must call no game code.
    virtual void FitSelf(Axis) {}
    /// Places its children, after the object was sized. Must call no game code.
    virtual void ArrangeChildren(Axis) {}
    /// Called once a frame when everything is in place.
    virtual void AfterLayout() {}
};

class Layout {
public:
    /// What the object asks for: what its layout group, or else its image or label, does, overruled by a LayoutElement.
    static LayoutSize Measure(Object& object, Axis axis);
    /// Lays everything out now, for code that cannot wait for the end of the frame.
    static void Rebuild();
    /// The frame's layout step. Called by the module.
    static void Step();
};

/// Overrules the size that its object asks of a layout group or a size fitter.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A negative value leaves that measure as it is.
    Vec2 min{-1, -1}, preferred{-1, -1}, flexible{-1, -1};
    /// The parent's layout group leaves the object alone.
    bool ignoreLayout = false;
};

}  // namespace engine::inline ui
