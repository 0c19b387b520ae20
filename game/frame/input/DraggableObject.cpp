/*
 * Moves an object between three states: at rest, dragged and returning. A touch starts the drag,
 * each tick then follows the first finger on the screen, and the end of the touch, a lost finger
 * or the app losing focus lets go. The return then runs tick by tick until it snaps home.
 */
#include "game/frame/input/DraggableObject.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/frame/input/InputManager.h"

namespace game::inline frame {

namespace {

// Squared, so the snap happens within about 0.89 units of home.
constexpr float SNAP_DISTANCE_SQUARED = 0.8f;

}  // namespace

void DraggableObject::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("draggingEnabled", draggingEnabled);
    fields.Optional("returnSpeed", returnSpeed);
}

void DraggableObject::OnCreated() {
    initPos = Owner().Position();
    returnOnRelease = returnSpeed > 0;
}

void DraggableObject::Tick() {
    // Switching dragging off also halts a return that is under way.
    if (!draggingEnabled) return;
    if (isDragging) {
        const auto finger = InputManager::GetTouch();
        finger ? HandleDragging(*finger) : EndDragging();
    } else if (returnOnRelease && !isReturned) {
        HandleReturnBack();
    }
}

void DraggableObject::OnAppPause(bool paused) {
    if (paused && isDragging) EndDragging();
}

void DraggableObject::OnAppFocus(bool focused) {
    if (!focused && isDragging) EndDragging();
}

void DraggableObject::BeginDragging(Vec3 touchPosition) {
    isReturned = false;
    isDragging = true;
    offset = touchPosition - Owner().Position();
}

void DraggableObject::HandleDragging(Vec2 screenPosition) {
    // Subtracting the grab offset keeps the object from jumping its origin to the finger; z stays
    // as it was at creation.
    Owner().SetPosition({Vec2(Camera::Main()->ScreenToWorld(screenPosition) - offset), initPos.z});
}

void DraggableObject::HandleReturnBack() {
    const Vec3 next = MoveTowards(Owner().Position(), initPos, returnSpeed * Time::Delta());
    isReturned = glm::dot(next - initPos, next - initPos) <= SNAP_DISTANCE_SQUARED;
    // Lands exactly on the start position, and raises the event only after the object is there.
    Owner().SetPosition(isReturned ? initPos : next);
    if (isReturned) OnItemReturned.Raise();
}

void DraggableObject::OnTouchBegin(Vec3 worldPosition) {
    if (CanTouch() && draggingEnabled) BeginDragging(worldPosition);
}

void DraggableObject::OnTouchEnd(Vec3) {
    if (isDragging) EndDragging();
}

}  // namespace game::inline frame
