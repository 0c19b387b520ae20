#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"

namespace engine::inline ui {

/// Lets a finger slide `content` about behind its parent, the viewport, and flick it. Content that is smaller than the
/// viewport rests where its pivot says. It moves on unscaled time, and stands still while disabled.
class ScrollView final : public LayoutController, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void AfterLayout() override;

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond that it is being pulled past an end.
    Vec2 NormalizedPosition() const;
    /// These lay out first, so they hold for items that were only just added, and stop the movement.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    /// In canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return finger.has_value(); }

    /// Gives the normalized position after the first layout of each activation, and whenever the content has moved or
    /// it or the viewport has changed size.
    Event<Vec2> OnValueChanged;

    Handle<RectTransform> content;
    Handle<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = false, vertical = true;
    /// Whether the content can be pulled past its ends, to spring back.
    bool elastic = true;
    bool inertia = true;
    /// The share of its speed that a flick keeps after a second.
    float deceleration = 0.1f;

private:
    /// The content's position, and the range of positions in which it leaves no gap, in the viewport's space.
    struct Travel {
        Vec2 position{}, min{}, max{};
        Vec2 viewSize{};

        Vec2 Overshoot(Vec2 at) const { return at - glm::clamp(at, min, max); }
        bool operator==(const Travel&) const = default;
    };

    Travel Measure() const;
    bool Scrolls(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    Vec2 InViewport(Vec2 screenPoint) const;
    void MoveTo(Axis axis, float position);
    void Glide(Axis axis, const Travel& travel, float seconds);
    void Report();

    Vec2 velocity{};
    std::optional<int> finger;
    /// From the finger to where the content would be if it had no ends.
    Vec2 grabOffset{};
    /// How far the finger has moved the content in this frame.
    Vec2 dragged{};
    std::optional<Travel> reported;
    std::array<Subscription, 2> barSubscriptions;
};

}  // namespace engine::inline ui
