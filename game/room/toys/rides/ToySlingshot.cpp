/*
 * Lets a finger drag the cup with the creature in it, and shoots the creature when that finger
 * lifts. `touch` links the steps: `OnTouch` sets it, the updates follow it, and `EndRemove` clears
 * it and shoots only if it was set. While it is empty, `Tick` draws the cup back to rest, with or
 * without a creature.
 */
#include "game/room/toys/rides/ToySlingshot.h"

#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/camera/CameraMovement.h"

namespace game::inline room {

void ToySlingshot::Rope::Describe(Fields& fields) {
    fields.Required("line", line);
    fields.Required("knot", knot);
}

void ToySlingshot::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("shootForceMultiplier", shootForceMultiplier);
    fields.Required("maxForce", maxForce);
    fields.Required("moveBackSpeed", moveBackSpeed);
    fields.Optional("shootFx", shootFx);
    fields.Required("restingPos", restingPos);
    fields.Required("ropeCenter", ropeCenter);
    fields.Required("cup", cup);
    fields.Optional("ropes", ropes);
    fields.Required("load", load);
    fields.Required("pull", pull);
    fields.Required("shoot", shoot);
}

void ToySlingshot::EndEquip() {
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::SlideSlingshot, Playback::Once);
    PlaySound(load);
    animal->sphereCollider->SetTrigger(true);
}

void ToySlingshot::OnTouch(const SharedTouch& finger) {
    ToyBase::OnTouch(finger);
    const Handle<CameraMovement> camera = CameraMovement::Instance();
    // A finger that is already dragging the camera must not pull the cup as well.
    if (!IsEquipped() || (camera && camera->IsDragging())) return;
    touch = finger;
    StartLoop(pull);
}

void ToySlingshot::Tick() {
    ToyBase::Tick();
    if (touch) return;
    PlaceCup(MoveTowards(Vec2(cup->Position()), Vec2(restingPos->Position()), moveBackSpeed * Time::Delta()));
}

void ToySlingshot::EquippedUpdate() {
    // `touch` is left set here, since that is how `EndRemove` knows this is a shot.
    if (touch && touch->HasEnded()) return EndRemove();
    if (touch) PlaceCup(touch->pos);
    HoldOnSeat();
}

void ToySlingshot::PlaceCup(Vec2 position) const {
    const Vec2 pulled = position - Vec2(ropeCenter->Position());
    cup->SetPosition({position, cup->Position().z});
    // The 90 makes a pull straight down the upright pose: its angle is -90, which gives 0. A pull
    // to the right gives 90.
    cup->SetAngles({0, 0, std::atan2(pulled.y, pulled.x) * RAD_TO_DEG + 90});
    // The ropes come last because their knots move with the cup. Each line must already have a
    // point, as `back()` needs one.
    for (const Rope& rope : ropes) rope.line->points.back() = rope.line->Owner().ToLocal(rope.knot->Position());
}

void ToySlingshot::EndRemove() {
    if (!animal) return;
    // The reference is taken before `DropAnimal`, so the shot below doesn't depend on `animal`.
    BaseAnimalBehaviour& flier = *animal;
    flier.sphereCollider->SetTrigger(false);
    DropAnimal();
    // One that is fetched out of the cup is not shot.
    if (!std::exchange(touch, nullptr)) return;

    if (shootFx) Instantiate(shootFx, toySnapPosition.Get());
    PlaySound(shoot);
    flier.rigidBody->SetDrag(0);
    flier.ToggleGroundedOnFalling(true);
    const Vec2 aim = ropeCenter->Position() - cup->Position();
    const float strength = glm::length(aim) * shootForceMultiplier;
    // `aim` isn't normalised, so below the cap a pull twice as long gives four times the force in
    // the plane. The cap leaves depth alone: a pull of 2 with a multiplier of 3 and a `maxForce`
    // of 5 gives 10 in the plane and -6 in depth.
    flier.rigidBody->AddForce({aim * std::min(strength, maxForce), -strength});
}

}  // namespace game::inline room
