// Where the fairy goes, and how she gets there. Trips place her directly; her body only tells her what is in the way.

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairySceneController.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline creatures {

using enum FairyGirlState;

namespace {

constexpr float AIR_TRIP_CHANCE = 0.5f;
constexpr float WALK_CHANCE = 0.8f;
/// How far the middle of a flight's curve is pulled up, on the way down and otherwise.
constexpr Vec2 BOW_DESCENDING{1, 4};
constexpr Vec2 BOW_CLIMBING{-2, 4};

constexpr float ARRIVAL_DISTANCE = 0.032f;
constexpr float GLIDE_END_SPEED = 0.2f;
constexpr float GROUND_DRAG = 25;
constexpr float BLOCKED_SPEED = 0.1f;
/// A trip is not given up sooner, or she could never get clear of what stopped the last one.
constexpr float TIME_TO_GET_GOING = 0.5f;

}  // namespace

void FairyGirlBehaviour::GoToRandomDestination() {
    // A room that has shrunk, or a place saved in the other room, can leave her out of sight behind a wall.
    Owner().SetX(Clamp(Position().x, -BaseRoomController::RoomWidthLeft(), BaseRoomController::RoomWidthRight()));

    const Vec2 groundPoint = BaseRoomController::NewDestinationForAnimal(*this);
    // Her own trips end at depth 0, and the depth that the room offers varies their height instead.
    const Vec3 point{groundPoint, 0};

    if (Random::Chance(AIR_TRIP_CHANCE)) {
        SetDestination(WithinBounds(point + Vec3(0, Random::Range(2, 5), 0)));
        nextStateOnDestinationReach = IdleInAir;
    } else if (CanLandOnPosition(point)) {
        return GoToDestinationOnGround(point);
    }
    StartFlight(flySpeed);
}

void FairyGirlBehaviour::GoToDestinationOnGround(Vec3 destination, std::optional<FairyGirlState> nextState,
                                                 std::optional<float> verticalOffset) {
    const Vec3 onFloor{destination.x, RoomRestrictions::GetYFromZ(destination.z), destination.z};
    SetDestination(FairySceneController::ApplyLandingRestrictions(WithinBounds(onFloor)));

    if (!nextState && IsOnTheGround() && Random::Chance(WALK_CHANCE)) {
        nextStateOnDestinationReach = IdleOnGround;
        return ChangeState(Walking);
    }
    nextStateOnDestinationReach = nextState.value_or(Landing);
    StartFlight(flySpeed, verticalOffset);
}

bool FairyGirlBehaviour::CanLandOnPosition(Vec3 point) {
    std::array<RaycastHit, 10> hits;
    return std::ranges::none_of(Physics::RaycastAll(point, {0, -1, 0}, hits), [](const RaycastHit& hit) {
        return hit.collider->Owner().HasTag("Toy") || hit.collider->Owner().HasTag("NoStanding");
    });
}

void FairyGirlBehaviour::SetDestination(Vec3 point) {
    destPos = point;
    lookDirection = point.x > Position().x ? Direction::Right : Direction::Left;
}

Vec3 FairyGirlBehaviour::WithinBounds(Vec3 point) const {
    return {point.x, Clamp(point.y, yBounds.x, yBounds.y), Clamp(point.z, zBounds.x, zBounds.y)};
}

void FairyGirlBehaviour::StartFlight(float speed, std::optional<float> verticalOffset) {
    timer = 0;
    startPos = Position();
    flightTime = glm::distance(startPos, destPos) / speed;

    if (!verticalOffset) verticalOffset = Random::Range(destPos.y < startPos.y ? BOW_DESCENDING : BOW_CLIMBING);
    controlPos = (startPos + destPos) / 2.f;
    controlPos.y = Clamp(controlPos.y + *verticalOffset, yBounds.x, yBounds.y);
    ChangeState(IsOnTheGround() ? TakingOff : Flying);
}

void FairyGirlBehaviour::Travel() {
    timer += Time::Delta();
    if (currentState == Walking) {
        SetPosition(MoveTowards(Position(), destPos, walkSpeed * Time::Delta()));
    } else {
        const float progress = timer < flightTime ? flightPace.Evaluate(timer / flightTime) : 1;
        SetPosition(Bezier::EvaluateQuadratic(startPos, controlPos, destPos, progress));
    }
    if (glm::distance(Position(), destPos) <= ARRIVAL_DISTANCE)
        ChangeState(std::exchange(nextStateOnDestinationReach, IdleInAir));
}

void FairyGirlBehaviour::Glide() {
    rb->SetVelocity(MoveTowards(rb->Velocity(), Vec3(0), slowDownSpeed * Time::Delta()));
    if (glm::length(rb->Velocity()) < GLIDE_END_SPEED) ChangeState(IdleInAir);
}

void FairyGirlBehaviour::PhysicsTick() {
    rb->SetDrag(IsOnTheGround() ? GROUND_DRAG : 0);
    lastZ = rb->Position().z;
}

void FairyGirlBehaviour::OnContactStay(const Contact& contact) {
    if (IsBusy() || currentHome || currentState == FairyGirlState::Dragging) return;
    const Object& other = contact.other.Owner();

    if (other.HasTag("Bottom")) {
        // The floor slopes, and would otherwise slide her towards the viewer.
        rb->SetVelocity(currentState == Flying ? Vec3(0) : rb->Velocity() * Vec3(1, 1, 0));
        if (currentState != Flying) Owner().SetZ(lastZ);
    }

    const bool isInHerWay = currentState == Walking || (currentState == Flying && !other.HasTag("Unicorn"));
    if (isInHerWay && timer > TIME_TO_GET_GOING && glm::length(rb->Velocity()) <= BLOCKED_SPEED)
        GoToRandomDestination();
}

}  // namespace game::inline creatures
