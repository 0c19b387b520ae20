#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Anchor.h"

namespace engine::inline ui {

/// For components beside a RectTransform: told in the frame's layout step when its size has changed.
class IResizeListener {
public:
    virtual void OnResized() = 0;

protected:
    ~IResizeListener() = default;
};

/// Gives an object a rectangle, anchored to its parent's. The object's own position is the rectangle's pivot and stays
/// the one source of truth: move, scale or tween the object as any other, and the anchored position follows.
/// Measures are canvas units with y up; world positions are screen pixels from the bottom left.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCloned(const Component& original) override;
    void OnCreated() override;
    void OnParentChanged(const Object& moved, Keep keep) override;

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// The parent's LocalRect(); empty if it has none.
    Rect ParentRect() const;
    /// The upright rectangle of screen pixels round it.
    Rect ScreenRect() const;
    /// Differs from its last value whenever ScreenRect() may have changed: the object moved, or it or a parent was
    /// resized or rescaled, as by the screen. It only grows, so a sum of several also tells of a change in any.
    uint64_t ScreenVersion() const;
    /// A screen point in the object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
    /// Whether the rectangle, grown by `padding`, covers the point.
    bool Contains(Vec2 screenPoint, const Insets& padding = {}) const;

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(Vec2 value);
    void SetSize(Axis axis, float value);
    void SetWidth(float value) { SetSize(Horizontal, value); }
    void SetHeight(float value) { SetSize(Vertical, value); }

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// How much larger the rectangle is than the space between its anchors: its size, where it does not stretch.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The bottom left corner's offset from the lower anchor, and the top right corner's from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.f - pivot); }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    Vec2 Pivot() const { return pivot; }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// For layouts: puts the left or bottom edge at `min`, counted from the parent's top left corner. It does nothing
    /// when given the same place as last time, so that a laid-out object can still be shaken or slid.
    void PlaceInLayout(Axis axis, float min, float length);

    /// Sends OnResized() to those whose size has changed; false if there were none. Called by the module.
    static bool NotifyResized();

private:
    /// How the content places the rectangle; OnLoaded() turns it into anchors and a position.
    struct Placement {
        Anchor anchor, pivot;
        std::optional<Vec2> size, at;
        std::optional<Insets> margin;
    };

    Vec2 AnchorPointIn(const Rect& parent) const;
    void MoveBy(Vec2 offset);
    /// Follows the anchors to where they are now, and has the children do so if the rectangle changed.
    void Refresh(bool pivotChanged = false);

    Placement placement;
    Anchor anchor;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 size{100, 100};
    /// The point of the parent's space from which the anchored position counts.
    Vec2 anchorPoint{};
    std::array<std::optional<Vec2>, 2> layoutPlace;
    /// The size that listeners know; empty until the object is created.
    std::optional<Vec2> reportedSize;
    bool resizePending = false;
    /// Counts the changes of size and pivot.
    uint32_t shapeVersion = 0;
};

/// The RectTransform beside `component`. Throws if there is none.
inline RectTransform& RectOf(const Component& component) {
    return component.Owner().RequireComponent<RectTransform>();
}

}  // namespace engine::inline ui
