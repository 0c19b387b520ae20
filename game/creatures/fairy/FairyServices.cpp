// What creatures, food, dances, toys and pods ask of the fairy.

#include "engine/core/Time.h"
#include "game/creatures/MachinePod.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline creatures {

using enum FairyGirlState;

namespace {

constexpr float JUMP_SPEED = 10;
constexpr float JUMP_END_DISTANCE = 0.1f;

FairyGirlAnimName EatingClip(FoodType food, bool isStanding) {
    using enum FairyGirlAnimName;
    switch (food) {
        case FoodType::ChristmasCookieStar:
            return isStanding ? Interactions_StandingEatStarCookie : Interactions_FlyingEatStarCookie;
        case FoodType::ChristmasCookieHuman:
            return isStanding ? Interactions_StandingEatHumanCookie : Interactions_FlyingEatHumanCookie;
        default: return isStanding ? Interactions_StandingEatDefault : Interactions_FlyingEatDefault;
    }
}

}  // namespace

// CanEat leaves out Dragging, so that state is admitted here by name: a creature can take her
// straight from the finger.
bool FairyGirlBehaviour::CanInteractWithChar() const {
    return (CanEat() || currentState == FairyGirlState::Dragging) && CanLandOnPosition(Position());
}

// The test lets a late call pass without effect once she has gone on to something else.
void FairyGirlBehaviour::EndInteractionWithUnicorn() {
    if (currentState == FairyGirlState::InteractWithUnicorn) GoToRandomDestination();
}

bool FairyGirlBehaviour::CanEat() const {
    return IsIn({IdleInAir, IdleOnGround, Flying, Walking, Landing, TakingOff}) && !IsBusy() && !currentHome;
}

void FairyGirlBehaviour::Eat(FoodType food) {
    // IdleOnGround moves her to destPos on entry, so without this she would jump to the end of the
    // trip that the meal cut short.
    destPos = Position();
    ChangeState(Eating);
    // After ChangeState, previousState holds what she did before the meal: from Walking she eats
    // standing and ends in IdleOnGround, from Landing she eats flying and ends in IdleInAir.
    PlayThen(EatingClip(food, WasOnTheGround()), WasOnTheGround() ? IdleOnGround : IdleInAir);
}

bool FairyGirlBehaviour::CanDance() const {
    return CanEat() && !IsIn({Landing, TakingOff});
}

void FairyGirlBehaviour::StartDancing() {
    destPos = Position();
    ChangeState(Dancing);
}

bool FairyGirlBehaviour::CanUseObject(const Object& thing) {
    const auto* const toy = thing.GetComponent<ToyBase>();
    return toy && std::ranges::count(acceptableTypes, toy->toy_type) > 0;
}

void FairyGirlBehaviour::UseToy(Handle<ToyBase> toy) {
    Owner().SetAngles(Vec3(0));
    ChangeState(InToy);
    // Set after ChangeState, because leaving InToy clears it and she may already be in that state.
    activeToy = toy;
}

void FairyGirlBehaviour::BeginEquipToy() {
    rb->SetKinematic(true);
    Owner().SetAngles(Vec3(0));
}

void FairyGirlBehaviour::EndEquipToy() {
    Loop(FairyGirlAnimName::Idle_Standing);
}

void FairyGirlBehaviour::EndRemove(Object*) {
    Owner().SetAngles(Vec3(0));
    ChangeState(IdleInAir);
}

// Each call takes one step, and onFinish waits for a call that finds her within 0.1 of the target.
// From 0.25 away, at 1/60 s per call, the first brings her to about 0.083 and the second finishes.
void FairyGirlBehaviour::PerformJumpUpdate(Vec3, Vec3 target, const std::function<void()>& onFinish) {
    if (glm::distance(Position(), target) > JUMP_END_DISTANCE) {
        SetPosition(MoveTowards(Position(), target, JUMP_SPEED * Time::Delta()));
    } else if (onFinish) {
        onFinish();
    }
}

void FairyGirlBehaviour::PutInsidePod(MachinePod& pod) {
    // Leaving InPod runs RemoveFromPod, so a state change after the parenting would undo it if she
    // was in a pod already.
    ChangeState(InPod);
    Owner().SetParent(pod.podSnap.Get());
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetAngles(Vec3(0));
}

void FairyGirlBehaviour::RemoveFromPod() {
    Owner().SetParent(nullptr);
    Owner().SetAngles(Vec3(0));
    Owner().SetLocalScale(initScale);
}

}  // namespace game::inline creatures
