/*
 * Keeps a rectangle's size and its object's position in step with anchors on the parent's
 * rectangle. Changes to the anchors, pivot, size or parent go through Refresh(), which shifts the
 * object as far as its anchor point moved, works out the size again and carries on to the children
 * if the shape changed. Resized rectangles wait in a global queue until NotifyResized() tells
 * their listeners.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/render/Affine.h"

namespace engine::inline ui {
namespace {

// Two lists, so that a listener may resize rectangles while `notifying` is being walked: those
// land in `resized` and wait for the next call.
struct State {
    std::vector<Handle<RectTransform>> resized, notifying;
};

}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchor", placement.anchor);
    fields.Optional("pivot", placement.pivot);
    fields.Optional("size", placement.size);
    fields.Optional("at", placement.at);
    fields.Optional("margin", placement.margin);
}

void RectTransform::OnLoaded() {
    anchor = placement.anchor;
    pivot = placement.pivot.Middle();
    const Insets margin = placement.margin.value_or(Insets{});
    // Content that gives only `at` places the pivot itself, measured from the anchor. Otherwise
    // the rectangle is set inside the edge it is anchored to: with anchor 0, size 100 and pivot
    // 0.5 the offset grows by 50, which puts the low edge on the parent's.
    const bool keepsOffEdges = placement.margin || !placement.at;
    Vec2 offset = placement.at.value_or(Vec2{});
    for (const Axis axis : {Horizontal, Vertical}) {
        const bool stretches = anchor.min[axis] != anchor.max[axis];
        const float low = margin.Min()[axis], high = margin.Max()[axis];
        if (placement.size || stretches) sizeDelta[axis] = placement.size.value_or(Vec2{})[axis];
        // Margins of 10 and 30 with pivot 0.5 give a size delta of -40 and an offset of -10. In a
        // parent 200 wide the rectangle is then 160 wide with its pivot at 90, and so runs from 10
        // to 170.
        if (stretches) {
            sizeDelta[axis] -= low + high;
            offset[axis] += low - (low + high) * pivot[axis];
        } else if (keepsOffEdges && anchor.min[axis] == 0) {
            offset[axis] += low + sizeDelta[axis] * pivot[axis];
        } else if (keepsOffEdges && anchor.min[axis] == 1) {
            offset[axis] -= high + sizeDelta[axis] * (1 - pivot[axis]);
        }
    }
    MoveBy(offset);
    Refresh(true);
}

void RectTransform::OnCloned(const Component& original) {
    const auto& source = static_cast<const RectTransform&>(original);
    anchor = source.anchor;
    pivot = source.pivot;
    sizeDelta = source.sizeDelta;
    // With the source's anchor point, Refresh() moves the clone only by the difference between the
    // two parents' anchor points.
    anchorPoint = source.anchorPoint;
    Refresh();
}

void RectTransform::OnCreated() {
    Refresh(true);
    // Set after the refresh, so that the first size is not reported as a change.
    reportedSize = size;
}

void RectTransform::OnParentChanged(const Object& moved, Keep keep) {
    if (&moved != &Owner()) return;
    layoutPlace = {};
    // Either the pivot stays where it is on screen, or it keeps its offset from the anchor.
    if (keep == Keep::World) anchorPoint = AnchorPointIn(ParentRect());
    Refresh();
}

Rect RectTransform::ScreenRect() const {
    return Affine(Owner().WorldMatrix()) * LocalRect();
}

uint64_t RectTransform::ScreenVersion() const {
    // Widened before the addition, so that the sum does not wrap at 32 bits.
    return uint64_t{Owner().TransformVersion()} + shapeVersion;
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
    return Affine(Owner().WorldMatrix()).Inverse() * screenPoint;
}

bool RectTransform::Contains(Vec2 screenPoint, const Insets& padding) const {
    const Affine toScreen = Owner().WorldMatrix();
    // An object scaled to nothing has no inverse, so it contains no point; the determinant must be
    // tested first.
    return toScreen.Determinant() != 0 && padding.Grow(LocalRect()).Contains(toScreen.Inverse() * screenPoint);
}

void RectTransform::SetSize(Vec2 value) {
    // In a parent 200 wide, with anchors at 0 and 1, a width of 150 becomes a size delta of -50.
    SetSizeDelta(value - ParentRect().Size() * (anchor.max - anchor.min));
}

void RectTransform::SetSize(Axis axis, float value) {
    if (value == size[axis]) return;
    sizeDelta[axis] = value - ParentRect().Size()[axis] * (anchor.max - anchor.min)[axis];
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Brings the anchor point up to date first, since the new position is counted from it.
    Refresh();
    Owner().SetLocalPosition({anchorPoint + value, Owner().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchor = {min, max};
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    // The same layout place needs another position once the pivot differs, so the next
    // PlaceInLayout() must not be skipped.
    layoutPlace = {};
    Refresh(true);
}

void RectTransform::PlaceInLayout(Axis axis, float min, float length) {
    constexpr float TOLERANCE = 0.001f;
    const Vec2 place{min, length};
    if (layoutPlace[axis] && glm::distance(*layoutPlace[axis], place) < TOLERANCE) return;
    layoutPlace[axis] = place;

    // The vertical axis hangs from the parent's top, so places there run downwards: `min` -50 and
    // length 20 with pivot 0.5 put the pivot at -40.
    anchor.min[axis] = anchor.max[axis] = axis == Horizontal ? 0 : 1;
    sizeDelta[axis] = length;
    Refresh();
    Vec2 position = AnchoredPosition();
    position[axis] = min + sizeDelta[axis] * pivot[axis];
    SetAnchoredPosition(position);
}

bool RectTransform::NotifyResized() {
    State& state = Global<State>();
    state.notifying.clear();
    state.notifying.swap(state.resized);
    bool any = false;
    for (const Handle<RectTransform>& rect : state.notifying) {
        if (!rect) continue;
        // Cleared before the listeners run, so that a resize they cause is queued again.
        rect->resizePending = false;
        // A size that changed and came back is not reported. An inactive object's new size is
        // recorded as known, without a call now or on activation.
        if (std::exchange(rect->reportedSize, rect->size) == rect->size || !rect->Owner().IsActive()) continue;
        rect->Owner().ForEachComponent<IResizeListener>([&any](IResizeListener& listener) {
            any = true;
            Guarded([&listener] { listener.OnResized(); });
        });
    }
    return any;
}

Rect RectTransform::ParentRect() const {
    Object* const parent = Owner().Parent();
    const RectTransform* const rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(anchor.min, anchor.max, pivot);
}

void RectTransform::MoveBy(Vec2 offset) {
    if (offset != Vec2{}) Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(offset, 0));
}

void RectTransform::Refresh(bool pivotChanged) {
    const Rect parent = ParentRect();
    const Vec2 point = AnchorPointIn(parent);
    // Shifting by the anchor point's movement alone keeps any offset that a tween or game code has
    // given the object.
    MoveBy(point - std::exchange(anchorPoint, point));

    const Vec2 newSize = parent.Size() * (anchor.max - anchor.min) + sizeDelta;
    // Children depend on this rectangle's size and pivot only, so the descent stops where neither
    // changed.
    if (std::exchange(size, newSize) == newSize && !pivotChanged) return;
    ++shapeVersion;
    if (reportedSize && !std::exchange(resizePending, true)) Global<State>().resized.emplace_back(this);
    for (Object* child : Owner().Children()) {
        if (RectTransform* const rect = child->GetComponent<RectTransform>()) rect->Refresh();
    }
}

}  // namespace engine::inline ui
