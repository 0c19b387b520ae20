/*
 * Carries an occupant through a toy: it jumps to the seat, is held there for a time and jumps back
 * to where it came from. EquipToy starts the cycle, and Tick advances it by the state, from
 * Equipping through Equipped and Removing to Empty. BeginRemove and EndRemove bracket the way out,
 * while Vacate restores the toy for the next visitor. equippedObject is set throughout a stay;
 * animal is its view as a BaseAnimalBehaviour and may be null, so code for both kinds of occupant
 * tests it.
 */
#include "game/room/toys/ToyBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/World.h"
#include "game/room/dancing/ForceDance.h"

namespace game::inline room {

namespace {

/// The depths to which an occupant may jump back.
constexpr Vec2 RETURN_DEPTHS{-4, 1.5f};
constexpr Vec3 TAP_EFFECT_OFFSET{0, 0.6f, 0};

}  // namespace

void ToyBase::Describe(Fields& fields) {
    fields.Required("toy_type", toy_type);
    fields.Optional("forceRemoveAllowed", forceRemoveAllowed);
    fields.Required("toySnapPosition", toySnapPosition);
    fields.Optional("timeInToy", timeInToy);
    fields.Optional("canSelfEquip", canSelfEquip);
    fields.Optional("animator", animator);
    fields.Optional("toyCollider", toyCollider);
    fields.Optional("keepClear", keepClear);
    fields.Required("hoverFeedback", hoverFeedback);
}

// Returns true once the occupant has been taken on, which is before it reaches the seat. A locked
// toy raises its event and refuses, and an occupied one refuses silently.
bool ToyBase::EquipToy(Handle<IEquipableToToy> occupant) {
    if (state == ToyState::Locked) {
        OnTryEquipLockedToy.Raise();
        return false;
    }
    if (state != ToyState::Empty || !occupant || !occupant->CanEquip() || !occupant->CanUseObject(Owner()))
        return false;

    // These fields are set before BeginEquip, which reads equippedObject and equipType.
    equippedObject = occupant;
    animal = dynamic_cast<BaseAnimalBehaviour*>(occupant.Get());
    equipType = occupant->CanEquipWithForce() ? EquipType::Force : EquipType::Auto;
    occupant->UseToy(this);
    BeginEquip(occupant->SceneObject());
    return true;
}

void ToyBase::BeginEquip(Object& occupant) {
    equipedTimer = 0;
    beginPos = occupant.Position();
    // The way back ends at a permitted depth, and the height is then taken from that depth. An
    // occupant that came from z = -6 returns to z = -4.
    beginPos.z = Clamp(beginPos.z, RETURN_DEPTHS.x, RETURN_DEPTHS.y);
    beginPos.y = RoomRestrictions::GetYFromZ(beginPos.z);

    equippedObject->BeginEquipToy();
    if (equipType == EquipType::Force) equippedObject->EquipWithForce(InTheAirDirection());
    state = ToyState::Equipping;
    hoverFeedback->canHover = false;
    if (keepClear) keepClear->SetActive(true);
}

void ToyBase::Tick() {
    // Set again by HoldOnSeat, so LateTick repeats the hold just for an occupant that was held in
    // this frame's Tick.
    isHeld = false;
    if (!equippedObject) return;

    if (state == ToyState::Equipping) {
        equippedObject->PerformJumpUpdate(equippedObject->Position(), SeatPosition(), [this] {
            JumpEnded();
            EndEquip();
        });
    } else if (state == ToyState::Equipped) {
        EquippedUpdate();
    } else if (state == ToyState::Removing) {
        equippedObject->PerformJumpUpdate(equippedObject->Position(), beginPos, [this] { EndRemove(); });
    }

    // Every landing frees the body, and the toy's own solid would then push it off the seat.
    if (animal && IsEquipped()) animal->SetKinematic(true);
}

void ToyBase::LateTick() {
    // Reads the seat again, so that the occupant follows any movement of it since Tick.
    if (isHeld && equippedObject && IsEquipped()) HoldOnSeat();
}

Rect ToyBase::FaceBounds() const {
    // A seat of a toy with several, such as either end of the seesaw, has the toy's puppet beside it, on its parent.
    const bool hasPuppet = !Owner().GetComponentsInChildren<Rig>().empty();
    return FaceBoundsBelow(hasPuppet || !Owner().Parent() ? Owner() : *Owner().Parent());
}

Rect ToyBase::FaceBoundsBelow(const Object& toy) {
    static constexpr std::string_view FACE_SLOTS[] = {"eyes", "mouth"};
    Rect face = Rect::Nothing();
    for (Rig* const rig : toy.GetComponentsInChildren<Rig>()) {
        if (!rig->IsEnabled()) continue;
        Rect drawn = Rect::Nothing();
        for (const std::string_view name : FACE_SLOTS) {
            const int slot = rig->Data().FindSlot(name);
            if (slot != RigData::NONE) drawn = drawn.Union(rig->SlotBounds(slot));
        }
        // Slot bounds are in the rig's own space and are brought into the world's before they are
        // joined. A rig with neither slot adds nothing.
        if (!drawn.IsEmpty()) face = face.Union(Affine(rig->Owner().WorldMatrix()) * drawn);
    }
    return face;
}

void ToyBase::EndEquip() {
    // The drop target stays off until Vacate turns it on again.
    SetDropTargetEnabled(false);
    equippedObject->EndEquipToy();
    state = ToyState::Equipped;
}

void ToyBase::EquippedUpdate() {
    HoldOnSeat();
    equipedTimer += Time::Delta();
    // The time is counted from landing, as the timer is not advanced during the jump. With
    // timeInToy at 5, the occupant leaves on the first tick that brings the sum to 5 or more.
    if (equipedTimer < timeInToy) return;
    BeginRemove();
    equipedTimer = 0;
}

void ToyBase::HoldOnSeat() {
    equippedObject->SetPosition(SeatPosition());
    equippedObject->SetRotation(toySnapPosition->Rotation());
    isHeld = true;
}

void ToyBase::BeginRemove() {
    if (!equippedObject) return;
    if (animal) {
        animal->Owner().SetAngles(Vec3(0));
        SetPivotRaised(false);
        // A hop that is cut short would go on to the floor from halfway along its arc.
        if (animal->jumpSetup) animal->CancelJump();
    }
    equippedObject->BeginRemove();
    state = ToyState::Removing;
}

void ToyBase::EndRemove() {
    // Vacate clears equippedObject, so the handle is kept here. The toy is already empty when the
    // occupant is told that it has left.
    const Handle<IEquipableToToy> leaving = equippedObject;
    if (!leaving) return;
    Vacate();
    leaving->EndRemove(&Owner());
}

// Runs both halves of the removal at once, without the jump back between them.
void ToyBase::TakeOut() {
    BeginRemove();
    EndRemove();
}

void ToyBase::Vacate() {
    if (animal) {
        // The pivot must be lowered while animal is still set, since SetPivotRaised works on it.
        SetPivotRaised(false);
        if (animal->jumpSetup) animal->CancelJump();
        animal->sphereCollider->SetEnabled(true);
    }
    StopLoop();
    state = ToyState::Empty;
    animal = nullptr;
    equippedObject = nullptr;
    SetDropTargetEnabled(true);
    hoverFeedback->canHover = true;
    if (keepClear) keepClear->SetActive(false);
}

void ToyBase::DropAnimal() {
    // Needs an occupant that is an animal. The reference is taken first because Vacate clears the
    // member, and the animal then falls from where it is instead of jumping back to beginPos.
    BaseAnimalBehaviour& dropped = *animal;
    Vacate();
    dropped.Owner().SetAngles(Vec3(0));
    dropped.SetState(AnimalState::MidAir);
    dropped.coolDownTimer->StartTimer(&Owner());
    dropped.EnableRagdoll();
}

void ToyBase::OnOverlapBegin(Collider& other) {
    using enum AnimalState;
    auto* const visitor = other.GetComponent<BaseAnimalBehaviour>();
    // An animal flung by a strong swipe passes over the toy without being caught.
    if (!visitor || visitor->interactType == InteractionTypes::StrongSwipe) return;
    if (visitor->IsIn({InToy, Eating, InPod, InBed, WaitingForFood, None, Dragging})) return;
    // Whoever has sent it somewhere is waiting for it to arrive.
    if (visitor->IsUnderOrders()) return;
    if (ForceDance::IsForceDanceWorking()) return;
    if (state == ToyState::Empty && canSelfEquip) EquipToy(visitor);
}

void ToyBase::OnTouch(const SharedTouch& touch) {
    // An empty toy answers a touch with its hover feedback, an occupied one with an effect just
    // above the occupant.
    if (!equippedObject) return hoverFeedback->HoverWhileTouched(touch);
    if (const Handle<World> world = World::Instance(); world && world->toyInteractFX) {
        Instantiate(world->toyInteractFX, equippedObject->Position() + TAP_EFFECT_OFFSET);
    }
}

void ToyBase::SetLocked() {
    state = ToyState::Locked;
    hoverFeedback->canHover = false;
}

void ToyBase::Unlock(bool) {
    state = ToyState::Empty;
    hoverFeedback->canHover = true;
}

// Moves the animal's origin to the middle of its body and shifts the drawn puppet down by as much,
// so the picture stays in place. With a collider offset of 0.5 and a scale of 2, the origin rises
// by 1 and the puppet's local y becomes -0.5. Needs animal to be set.
void ToyBase::SetPivotRaised(bool raised) {
    // The finger's circle lies about the middle of each body.
    const float middle = raised ? animal->touchableCollider->Offset().y : 0;
    const float height = middle * animal->Owner().WorldScale().y;
    // Moves by the difference from the last height, so raising or lowering twice has no further
    // effect.
    animal->Owner().Translate({0, height - std::exchange(pivotHeight, height), 0});
    animal->animController->Owner().SetLocalY(-middle);
}

void ToyBase::DisableAnimalCollider() const {
    animal->sphereCollider->SetEnabled(false);
}

void ToyBase::SetDropTargetEnabled(bool enabled) const {
    if (auto* const target = hoverFeedback->GetComponent<Collider2D>()) target->SetEnabled(enabled);
}

Handle<AudioSource> ToyBase::PlaySound(Sounds sound, float volume) const {
    return SoundController::PlaySound(sound, volume, true, Owner().Position().x);
}

Handle<AudioSource> ToyBase::PlaySound(const Asset<AudioClip>& clip) const {
    return SoundController::PlaySound(clip, true, Owner().Position().x);
}

void ToyBase::StartLoop(Sounds sound) {
    // There is one handle for the loop, so the old sound is stopped before its handle is
    // overwritten.
    StopLoop();
    loop = SoundController::PlayLoopSound(sound, true, Owner().Position().x);
}

void ToyBase::StartLoop(const Asset<AudioClip>& clip) {
    StopLoop();
    loop = SoundController::PlayLoopSound(clip, true, Owner().Position().x);
}

void ToyBase::StopLoop() {
    SoundController::StopLoopSound(std::exchange(loop, nullptr));
}

}  // namespace game::inline room
