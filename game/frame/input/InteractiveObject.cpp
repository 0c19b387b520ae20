/*
 * Brings presses from two sources, engine pointer events and dispatched touches, to the same
 * subclass hooks. `detectType` picks the source, and each entry point drops calls that belong to
 * the other one. The collider queries at the end help subclasses and callers with hit tests and
 * sizes, and the input switch is one value for the whole family.
 */
#include "game/frame/input/InteractiveObject.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

namespace {

struct State {
    bool canTouch = true;
};

}  // namespace

void InteractiveObject::EnableInput() {
    Global<State>().canTouch = true;
}

void InteractiveObject::DisableInput() {
    Global<State>().canTouch = false;
}

bool InteractiveObject::CanTouch() {
    return Global<State>().canTouch;
}

void InteractiveObject::Describe(Fields& fields) {
    fields.Optional("detectType", detectType);
}

void InteractiveObject::OnTouch(const SharedTouch& touch) {
    // Tested before the touch is stored, so an object on pointer events never holds one from here.
    if (detectType != InteractionDetectType::OrvaTouch) return;
    orvaTouch = touch;
    OnTouchBegin(touch->pos);
}

void InteractiveObject::OnPointerDown(const PointerEvent& event) {
    if (detectType == InteractionDetectType::PointerEvent) OnTouchBegin(event.hit.worldPosition);
}

void InteractiveObject::OnPointerUp(const PointerEvent& event) {
    if (detectType == InteractionDetectType::PointerEvent) OnTouchEnd(event.hit.worldPosition);
}

void InteractiveObject::OnPointerClick(const PointerEvent& event) {
    if (detectType == InteractionDetectType::PointerEvent) OnClick(event.hit.worldPosition);
}

bool InteractiveObject::ContainsPoint(Vec2 screenPoint) const {
    // Needs a main camera. The depth is dropped, as the colliders are flat.
    const Vec2 point = Camera::Main()->ScreenToWorld(screenPoint);
    bool contains = false;
    Owner().ForEachComponent<Collider2D>([&](const Collider2D& collider) { contains |= collider.OverlapPoint(point); });
    return contains;
}

Collider2D* InteractiveObject::GetBiggestCollider() const {
    Collider2D* biggest = nullptr;
    Owner().ForEachComponent<Collider2D>([&](Collider2D& collider) {
        // Strictly wider, so among equals the first stays: widths 2, 3, 3 give the second
        // collider.
        if (!biggest || collider.Bounds().Width() > biggest->Bounds().Width()) biggest = &collider;
    });
    return biggest;
}

Rect InteractiveObject::GetBiggestCollBounds() const {
    const Collider2D* biggest = GetBiggestCollider();
    // Without a collider this is a rectangle of no size at the object's position.
    return biggest ? biggest->Bounds() : Rect::Around(Owner().Position(), Vec2(0));
}

}  // namespace game::inline frame
