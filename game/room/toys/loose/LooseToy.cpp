/*
 * Drags a physics body by its velocity, not its position. A touch takes away gravity and the
 * material, the physics tick steers towards the finger, and the ordinary tick notices the end of
 * the touch, gives both back and calls OnReleased().
 */
#include "game/room/toys/loose/LooseToy.h"

#include "game/frame/camera/CameraMovement.h"

namespace game::inline room {

namespace {

/// Its speed for each unit that it is behind the finger.
constexpr float FOLLOW_RATE = 20;

}  // namespace

void LooseToy::Describe(Fields& fields) {
    fields.Required("rb", rb);
    fields.Required("solid", solid);
}

void LooseToy::OnTouch(const SharedTouch& finger) {
    // A second touch during a drag must not save the blank material as the one to restore.
    if (!IsDragged()) freeMaterial = solid->Material();
    touch = finger;
    rb->SetUseGravity(false);
    solid->SetMaterial({});
}

void LooseToy::PhysicsTick() {
    if (IsDragged()) rb->SetVelocity({FOLLOW_RATE * Vec2(touch->pos - rb->Position()), 0});
}

void LooseToy::Tick() {
    if (!IsDragged()) return;
    if (!touch->HasEnded()) return CameraMovement::ScrollAtScreenEdge(touch->screenPos.x);
    touch = nullptr;
    rb->SetUseGravity(true);
    solid->SetMaterial(freeMaterial);
    OnReleased();
}

}  // namespace game::inline room
