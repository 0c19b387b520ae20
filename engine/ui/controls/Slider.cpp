/*
 * Turns a touch on a track into a value, and the value into the anchors of the parts that show it.
 * A press or drag goes through FractionAt to a fraction of the range and on to SetValue, which
 * limits it and raises the event if the stored value changed. ShowValue then places the parts from
 * that stored value, not from the finger, so they stop at the ends.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/Fields.h"

namespace engine::inline ui {

void SlidingControl::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("direction", direction);
    fields.Optional("handle", handle);
    fields.Optional("value", value);
}

void SlidingControl::OnActivated() {
    Control::OnActivated();
    // Brings a described value into range and places the parts, without raising the event.
    SetValueWithoutNotify(value);
}

void SlidingControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // If the handle stands at 0.5 and the touch reads 0.53, the offset of 0.03 makes OnDrag give
    // 0.5 again. A press beside the handle has no offset, so the handle centres on it.
    grabOffset = handle && handle->Contains(event.position) ? FractionAt(event.position) - NormalizedValue() : 0;
    OnDrag(event);
}

void SlidingControl::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(glm::mix(minValue, maxValue, FractionAt(event.position) - grabOffset));
}

void SlidingControl::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) OnValueChanged.Raise(value);
}

void SlidingControl::SetValueWithoutNotify(float newValue) {
    // Rounding comes before the limits, so with a range of 0 to 2.5 a 2.6 becomes 3 and then 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    ShowValue();
}

float SlidingControl::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void SlidingControl::ShowValue() {
    // The handle's near edge can travel only what the handle leaves free: with a share of 0.2,
    // value 0.5 spans 0.4 to 0.6.
    const float start = NormalizedValue() * (1 - handleShare);
    if (handle) Span(*handle, start, start + handleShare);
}

void SlidingControl::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[Along()] = IsReversed() ? 1 - to : from;
    max[Along()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

float SlidingControl::FractionAt(Vec2 screenPoint) const {
    const Object* const parent = handle ? handle->Owner().Parent() : nullptr;
    const RectTransform* const handleArea = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const RectTransform& track = handleArea ? *handleArea : RectOf(*this);

    const float length = track.Size()[Along()];
    if (length <= 0 || handleShare >= 1) return NormalizedValue();
    const float along = (track.ToLocal(screenPoint) - track.LocalRect().min)[Along()] / length;
    // Undoes ShowValue: with a share of 0.2, a point at 0.1 of the track gives 0, one at 0.5 gives
    // 0.5 and one at 0.9 gives 1.
    return ((IsReversed() ? 1 - along : along) - handleShare / 2) / (1 - handleShare);
}

void Slider::Describe(Fields& fields) {
    SlidingControl::Describe(fields);
    fields.Optional("fill", fill);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("wholeNumbers", wholeNumbers);
}

void Slider::ShowValue() {
    SlidingControl::ShowValue();
    if (fill) Span(*fill, 0, NormalizedValue());
}

void Scrollbar::Describe(Fields& fields) {
    SlidingControl::Describe(fields);
    fields.Optional("size", handleShare);
}

void Scrollbar::SetSize(float size) {
    handleShare = std::clamp(size, 0.f, 1.f);
    ShowValue();
}

}  // namespace engine::inline ui
