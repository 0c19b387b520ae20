/*
 * Blows a bubble on the seat and then flies the seat itself, taking bubble and creature along.
 * Landing on the seat starts the puppet's clip and the `Blow` task; the clip's event "bubbleUp"
 * fills in `flight`, and from then on each update moves the seat. `EndRemove` pops the bubble,
 * drops the creature and puts the seat back where `BeginEquip` found it.
 */
#include "game/room/toys/rides/ToyBubbleMachine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/World.h"

namespace game::inline room {

namespace {

constexpr float GROW_TIME = 1;
constexpr float BLOW_TIME = 1.6667f;
constexpr Vec3 POP_OFFSET{0, 0, -0.2f};

}  // namespace

void ToyBubbleMachine::Describe(Fields& fields) {
    PuppetToy::Describe(fields);
    fields.Required("bubbleObject", bubbleObject);
    fields.Required("bubbleEffect", bubbleEffect);
    fields.Required("flyingTime", flyingTime);
    fields.Required("flyingCurves", flyingCurves);
    fields.Required("height", height);
    fields.Required("length", length);
    fields.Optional("zPos", zPos);
    fields.Required("popCount", popCount);
}

void ToyBubbleMachine::Validate() {
    // `flyingTime` is a divisor in `EquippedUpdate`, and each flight picks one of the curves.
    if (flyingTime <= 0 || flyingCurves.empty()) throw ContentError("a bubble needs a flyingTime and a flying curve");
}

void ToyBubbleMachine::BeginEquip(Object& occupant) {
    DisableAnimalCollider();
    ToyBase::BeginEquip(occupant);
    seatRest = toySnapPosition->LocalPosition();
    popCounter = 0;
}

void ToyBubbleMachine::EndEquip() {
    ToyBase::EndEquip();
    animList->PlayAnimation(ToyAnimation::Active, Playback::Once);
    blowing = Start(Blow());
    animal->PlayAnimation(Animations::BubbleMachine, Playback::Once);
    animal->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right);
}

Task ToyBubbleMachine::Blow() {
    bubble = Instantiate(bubbleObject, toySnapPosition.Get());
    PlaySound(Sounds::BubbleMachineBlow);
    // This must be read before the scale is set to 0, or it would come out as 2 for every
    // template.
    const Vec3 fullSize = Vec3(2) - bubble->LocalScale();
    bubble->SetLocalScale(0);
    Tween::Scale(*bubble, fullSize, GROW_TIME);
    co_await Seconds(BLOW_TIME);
    StartLoop(Sounds::BubbleMachineRise);
}

void ToyBubbleMachine::OnClipEvent(std::string_view name) {
    if (name != "bubbleUp" || !IsEquipped()) return;
    StopToyAnimation();
    const Vec3 start = toySnapPosition->Position();
    const auto room = World::Instance();
    const bool hasRoomRight = !room || room->GetRightWallPos().x >= start.x + length;
    const bool hasRoomLeft = !room || room->GetLeftWallPos().x <= start.x - length;
    // Chance decides only if both sides have room; if neither has, the flight goes left. From x 3
    // with a length of 5 and a right wall at 7, the right end would be 8, so that side is out.
    const bool goesRight = hasRoomRight && (!hasRoomLeft || Random::Chance(0.5f));
    flight = Flight{start, &Random::Pick(flyingCurves), goesRight ? 1.f : -1.f};
}

void ToyBubbleMachine::EquippedUpdate() {
    if (flight) {
        flight->time += Time::Delta();
        const float along = flight->time / flyingTime;
        const Vec3 way{length * flight->dir * along, flight->curve->Evaluate(along) * height, zPos * along};
        toySnapPosition->SetPosition(flight->start + way);
    }
    HoldOnSeat();
    // Taps count from before the take-off too, but pop the bubble only once it flies.
    if (flight && (flight->time >= flyingTime || popCounter >= popCount)) EndRemove();
}

void ToyBubbleMachine::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    if (IsEquipped()) ++popCounter;
}

void ToyBubbleMachine::EndRemove() {
    if (!animal) return;
    // The pop needs the place of the seat in flight, so it is read before the seat goes back to
    // rest.
    const Vec3 seat = toySnapPosition->Position();
    if (bubble) {
        std::exchange(bubble, nullptr)->Destroy();
        Instantiate(bubbleEffect, seat + POP_OFFSET);
    }
    SoundController::PlaySound(Sounds::BubbleMachinePop, 1, true, seat.x);
    // Otherwise a task still waiting could start the rising loop after the creature has gone.
    blowing.Stop();
    // With a flight under way, "bubbleUp" has already stopped the animation.
    if (!flight) StopToyAnimation();
    flight.reset();
    DropAnimal();
    toySnapPosition->SetLocalPosition(seatRest);
}

}  // namespace game::inline room
