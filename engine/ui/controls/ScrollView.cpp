/*
 * Moves a content object inside its parent's rectangle by dragging, flicking, springing back and
 * scrollbars. Drag events place the content directly and add up its movement, which AfterLayout()
 * turns into a speed while the finger is down and Glide() spends once it is lifted. Measure()
 * supplies the current position and its limits to all of these, and Report() passes changes on to
 * the scrollbars and listeners.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine::inline ui {
namespace {

constexpr float SPRING_TIME = 0.1f;
/// Below this speed, in canvas units a second, the content comes to rest.
constexpr float REST_SPEED = 4;
constexpr float REST_DISTANCE = 0.1f;
/// How quickly, per second, the flick speed takes after the finger's.
constexpr float FLICK_RESPONSE = 25;
/// How far the content follows the finger just past an end. It gets ever stiffer, and never leaves the view.
constexpr float STRETCH = 0.5f;
constexpr float SMALLEST_HANDLE = 0.08f;

// With a view of 400, a pull of 800 shows as 400 / (1 + 1) = 200; however long the pull, the
// result stays below the view's size.
float Stretched(float pull, float view) {
    return pull * STRETCH / (1 + std::abs(pull) * STRETCH / view);
}

float PullFor(float stretched, float view) {
    return stretched / STRETCH / std::max(1 - std::abs(stretched) / view, 0.01f);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("elastic", elastic);
    fields.Optional("inertia", inertia);
    fields.Optional("deceleration", deceleration);
    fields.Optional("horizontalScrollbar", horizontalScrollbar);
    fields.Optional("verticalScrollbar", verticalScrollbar);
}

void ScrollView::OnActivated() {
    LayoutController::OnActivated();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (const Handle<Scrollbar>& bar = axis == Horizontal ? horizontalScrollbar : verticalScrollbar) {
            barSubscriptions[axis] =
                bar->OnValueChanged.Subscribe([this, axis](float value) { SetNormalizedPosition(axis, value); });
        }
    }
}

void ScrollView::OnDeactivated() {
    LayoutController::OnDeactivated();
    barSubscriptions = {};
    finger.reset();
    // Makes the next activation put the content in place without a spring and report afresh to the
    // scrollbars.
    reported.reset();
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    finger = event.fingerId;
    const Travel travel = Measure();
    const Vec2 overshoot = travel.Overshoot(travel.position);
    const Vec2 pull{PullFor(overshoot.x, travel.viewSize.x), PullFor(overshoot.y, travel.viewSize.y)};
    // Content caught past an end is turned back into the pull that would have stretched it so far,
    // so it does not jump under the finger. Taking off `delta` counts from where the finger was
    // before this event, so that first movement is not lost.
    grabOffset = travel.position - overshoot + pull - InViewport(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.fingerId || !content) return;
    const Travel travel = Measure();
    const Vec2 wanted = InViewport(event.position) + grabOffset, pull = travel.Overshoot(wanted);
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis)) continue;
        // `wanted` less its overshoot is the nearest allowed position; an elastic list then adds
        // back a softened part of the overshoot.
        const float position = wanted[axis] - pull[axis] + (elastic ? Stretched(pull[axis], travel.viewSize[axis]) : 0);
        // Added up, since several drag events may come before AfterLayout() takes the sum.
        dragged[axis] += position - travel.position[axis];
        MoveTo(axis, position);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.fingerId) return;
    finger.reset();
    dragged = {};
    // Speed is kept while paused, so without this a flick released then would set off when the
    // pause ends.
    if (!inertia || App::IsPaused()) StopMovement();
}

void ScrollView::AfterLayout() {
    if (!content) return;
    const float seconds = App::IsPaused() ? 0 : Time::CappedDelta();
    if (finger && seconds > 0) {
        // The exponential makes the smoothing independent of the frame rate: a frame of 0.02 s
        // takes in 1 - exp(-0.5), about 39%, of the finger's speed. A finger held still adds
        // zeros, so the flick dies away before release.
        velocity = glm::mix(velocity, std::exchange(dragged, {}) / seconds, 1 - std::exp(-FLICK_RESPONSE * seconds));
    } else if (!finger) {
        const Travel travel = Measure();
        for (const Axis axis : {Horizontal, Vertical}) {
            if (Scrolls(axis)) Glide(axis, travel, seconds);
        }
    }
    Report();
}

void ScrollView::Glide(Axis axis, const Travel& travel, float seconds) {
    float position = travel.position[axis];
    float& speed = velocity[axis];
    const float min = travel.min[axis], max = travel.max[axis], end = std::clamp(position, min, max);
    // A list that has only just been laid out is simply put in its place.
    const bool springs = elastic && reported;

    // Within the limits `position` equals `end`, so this branch runs only past one of them, and
    // takes over the speed the content arrived with.
    if (position != end && springs && seconds > 0) {
        position = SmoothDamp(position, end, speed, SPRING_TIME, UNLIMITED, seconds);
        if (std::abs(position - end) < REST_DISTANCE && std::abs(speed) < REST_SPEED) position = end;
    } else {
        // `deceleration` is the share of the speed left after one second: at 0.25, half a second
        // leaves half.
        speed *= std::pow(deceleration, seconds);
        if (std::abs(speed) < REST_SPEED || !inertia) speed = 0;
        position += speed * seconds;
    }
    if (!springs && (position < min || position > max)) {
        position = std::clamp(position, min, max);
        speed = 0;
    }
    MoveTo(axis, position);
}

void ScrollView::Report() {
    const Travel travel = Measure();
    if (std::exchange(reported, travel) == travel) return;

    const Vec2 position = NormalizedPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (const Handle<Scrollbar>& bar = axis == Horizontal ? horizontalScrollbar : verticalScrollbar) {
            const float view = travel.viewSize[axis];
            // A view of 400 with 1200 to travel gives a handle of 400 / 1600, a quarter of the
            // bar.
            bar->SetSize(std::max(view / (view + travel.max[axis] - travel.min[axis]), SMALLEST_HANDLE));
            // Notifying would come back through the subscription to SetNormalizedPosition(), which
            // sets the speed to zero and would stop the glide.
            bar->SetValueWithoutNotify(position[axis]);
        }
    }
    OnValueChanged.Raise(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Travel travel = Measure();
    Vec2 position = content->Pivot();
    for (const Axis axis : {Horizontal, Vertical}) {
        const float range = travel.max[axis] - travel.min[axis];
        // 0 is the left or bottom end and 1 the right or top: with limits of -1200 and 0, a
        // position of -300 gives 0.25. An axis with next to no range keeps the pivot's value,
        // which avoids dividing by about zero.
        if (range > REST_DISTANCE) position[axis] = (travel.max[axis] - travel.position[axis]) / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : {Horizontal, Vertical}) {
        if (Scrolls(axis)) SetNormalizedPosition(axis, position[axis]);
    }
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!content) return;
    // Rebuilt first, so that the limits are measured from up-to-date sizes.
    Layout::Rebuild();
    const Travel travel = Measure();
    MoveTo(axis, glm::mix(travel.max[axis], travel.min[axis], position));
    velocity[axis] = 0;
}

ScrollView::Travel ScrollView::Measure() const {
    const Rect view = content->ParentRect();
    const Rect body = Affine::At({}, 0, Vec2(content->Owner().LocalScale())) * content->LocalRect();
    const Vec2 spare = glm::max(view.Size() - body.Size(), Vec2(0));
    // At `max` the content's low edge lies on the view's, and at `min` its high edge does: a body
    // of 1000 with pivot 0 in a view from 0 to 400 moves between -600 and 0. Content smaller than
    // the view has both limits equal, with the spare room shared out by its pivot.
    const Vec2 max = view.min - body.min + spare * content->Pivot();
    return {.position = Vec2(content->Owner().LocalPosition()),
            .min = max - glm::max(body.Size() - view.Size(), Vec2(0)),
            .max = max,
            .viewSize = glm::max(view.Size(), Vec2(1))};
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    const Object* const viewport = content->Owner().Parent();
    return viewport ? Affine(viewport->WorldMatrix()).Inverse() * screenPoint : screenPoint;
}

void ScrollView::MoveTo(Axis axis, float position) {
    Vec3 local = content->Owner().LocalPosition();
    // A list at rest comes through here every frame, so an unchanged position is not written.
    if (std::exchange(local[axis], position) != position) content->Owner().SetLocalPosition(local);
}

}  // namespace engine::inline ui
