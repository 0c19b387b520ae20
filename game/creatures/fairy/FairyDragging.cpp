// Being picked up, carried, and dropped on things.

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline creatures {

namespace {

/// Her speed for each unit that she is behind the finger.
constexpr float FOLLOW_RATE = 20;
/// Any slower, and she faces the viewer.
constexpr float LEANING_SPEED = 0.5f;
constexpr float DRAG_DIR_THRESH_PIXELS = 6;

}  // namespace

// A toy she is in lets go of her before the drag begins, and a busy fairy is not picked up at all.
void FairyGirlBehaviour::BeginDragging(Vec3 touchPosition) {
    if (IsBusy()) return;
    if (activeToy) activeToy->TakeOut();
    DraggableObject::BeginDragging(touchPosition);
    BaseRoomController::SetDraggingObject(Owner());
    ChangeState(FairyGirlState::Dragging);
}

void FairyGirlBehaviour::HandleDragging(Vec2 screenPosition) {
    const Vec3 held = BaseRoomController::GameCamera()->ScreenToWorld(screenPosition) - offset;
    // Held no deeper than the middle of the floor, she stays in front of the furniture.
    const float midFloor = (RoomRestrictions::MIN_Z() + RoomRestrictions::MAX_Z) / 2;
    // Sideways she is kept within the room. Her depth follows from the height at which she is
    // held, up to the middle: if the floor ran from -10 to 0, a depth of -8 would stay, while -2
    // would become -5.
    const Vec3 target{Clamp(held.x, -BaseRoomController::RoomWidthLeft(), BaseRoomController::RoomWidthRight()),
                      Clamp(held.y, RoomRestrictions::MIN_Y, RoomRestrictions::MAX_Y()),
                      std::min(RoomRestrictions::GetZFromY(held.y), midFloor)};
    // She is pulled and not placed, faster the further she lags: 0.1 units behind gives a speed of
    // 2, and she slows as she catches up.
    rb->SetVelocity(FOLLOW_RATE * (target - Position()));
    FaceDrag(screenPosition.x);
    CameraMovement::ScrollAtScreenEdge(screenPosition.x);
}

// Small movements of the finger do not turn her. If previousDragX is 100, 104 changes nothing and
// is not remembered, while 107 turns her right and becomes the new reference. Slow drags to one
// side thus add up until they pass the threshold.
void FairyGirlBehaviour::FaceDrag(float fingerX) {
    if (std::abs(rb->Velocity().x) < LEANING_SPEED) {
        lookDirection = Direction::Neutral;
        previousDragX = fingerX;
        Loop(FairyGirlAnimName::Idle_Floating);
    } else if (std::abs(fingerX - previousDragX) > DRAG_DIR_THRESH_PIXELS) {
        lookDirection = fingerX > previousDragX ? Direction::Right : Direction::Left;
        previousDragX = fingerX;
        Loop(Facing(FairyGirlAnimName::Interactions_DragLeft, FairyGirlAnimName::Interactions_DragRight));
    }
}

void FairyGirlBehaviour::EndDragging() {
    DraggableObject::EndDragging();
    if (currentState != FairyGirlState::Dragging) return;

    // Switched off during the search, so that what is found at her pivot is not her own touch
    // area.
    touchableCollider->SetEnabled(false);
    HandleObjectsOnRelease() ? SaveData() : ChangeState(FairyGirlState::InertiaSlowingDown);
    touchableCollider->SetEnabled(true);
    BaseRoomController::RemoveDraggingObject();
}

// Tries a creature first, then a toy, then her home. A creature that does not respond lets the
// search go on, but a usable toy decides the result alone.
bool FairyGirlBehaviour::HandleObjectsOnRelease() {
    const Object* const target = BaseRoomController::GetCollisionObject(detectionPivot->Position());
    if (!target) return false;

    auto* const animal = target->GetComponentInParent<BaseAnimalBehaviour>();
    if (animal && CharacterInteractionManager::TryInteract(*this, *animal)) return true;
    if (auto* const toy = target->GetComponentInParent<ToyBase>(); toy && CanUseObject(toy->Owner())) {
        // The state is set before the toy is asked. If the toy refuses, EndDragging replaces it
        // with InertiaSlowingDown.
        ChangeState(FairyGirlState::EquippingToy);
        return toy->EquipToy(this);
    }
    return TryEquipHome(target->GetComponent<FairyGirlHome>(), false);
}

}  // namespace game::inline creatures
