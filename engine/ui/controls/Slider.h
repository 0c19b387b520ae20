#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace engine::inline ui {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value set by sliding a finger along a track: the base of Slider and Scrollbar. It moves its parts by their
/// anchors.
class SlidingControl : public Control, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    /// Clamps to the range; on a change, raises OnValueChanged.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value's place in the range, from 0 to 1.
    float NormalizedValue() const;
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    Event<float> OnValueChanged;

protected:
    virtual void ShowValue();
    /// Anchors `part` to a stretch of its parent, counted in the direction of sliding.
    void Span(RectTransform& part, float from, float to) const;

    Handle<RectTransform> handle;
    /// How much of the track the handle covers.
    float handleShare = 0;
    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

private:
    Axis Along() const { return direction <= SlideDirection::RightToLeft ? Horizontal : Vertical; }
    bool IsReversed() const {
        return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
    }
    /// The normalized value that would put the middle of the handle at a screen point.
    float FractionAt(Vec2 screenPoint) const;

    SlideDirection direction = SlideDirection::LeftToRight;
    /// Keeps the handle from jumping when it is taken off centre.
    float grabOffset = 0;
};

/// Picks a number, or with `interactable` off shows one.
class Slider final : public SlidingControl {
public:
    void Describe(Fields& fields) override;

private:
    void ShowValue() override;

    Handle<RectTransform> fill;
};

/// Shows and sets where a ScrollView stands.
class Scrollbar final : public SlidingControl {
public:
    void Describe(Fields& fields) override;

    /// How much of the track the handle covers, from 0 to 1.
    float Size() const { return handleShare; }
    void SetSize(float size);
};

}  // namespace engine::inline ui
