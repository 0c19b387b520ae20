// Walking by force over the sloping floor, scripted walks, and the settings of the body.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/creatures/MachinePod.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/rooms/RoomRestrictions.h"

namespace game::inline creatures {

using enum AnimalState;

namespace {

// Measured on the floor plane, so height plays no part.
constexpr float ARRIVAL_DISTANCE = 0.15f;
/// The ground speed for which the walk clips are drawn, and how far they may be slowed down and sped up.
constexpr float STRIDE_SPEED = 1.6f;
// Least and greatest playback rate.
constexpr Vec2 STRIDE_RATES{0.6f, 3};
constexpr float SLOWEST_SCRIPTED_PACE = 0.1f;

constexpr float GROUND_PROBE_DEPTH = 0.05f;
constexpr float FALLING_SPEED = 0.01f;
constexpr float SETTLED_SPEED = 0.02f;
constexpr float RIGHTING_TIME = 0.01f;

constexpr float TIME_BETWEEN_BOUTS = 8;
constexpr float HOP_FLIGHT_TIME = 0.5f;
constexpr float HOP_PERIOD = 0.95f;
constexpr float FORCE_BETWEEN_HOPS = 0.5f;

}  // namespace

void BaseAnimalBehaviour::PhysicsTick() {
    // In a pod it is pinned to the snap point on each tick, and neither the ground test nor any
    // force applies.
    if (state == InPod && machinePod) return SetPosition(machinePod->podSnap->Position());
    if (state != ManualControl) TestGround();

    switch (state) {
        case Walking: {
            PushTowardsDestination();
            // Only a walker is kept within the depth of the floor; the position is written back
            // just when it lies outside.
            const float depth = Clamp(Position().z, RoomRestrictions::MIN_Z(), RoomRestrictions::MAX_Z);
            if (depth != Position().z) Owner().SetZ(depth);
            break;
        }
        case Dizzy: PushTowardsDestination(); break;
        case Dragging: FollowFinger(); break;
        case PhysicsTakeOver: SettleUpright(); break;
        default: break;
    }
}

// Points are on the floor plane: x is across and y is the depth, which is z in the world. Clearing
// the two walking values keeps CheckWalkStuck from judging the new walk by the distance left on
// the old one.
void BaseAnimalBehaviour::HeadFor(Vec2 point, float pace) {
    destination = point;
    moveDirection = destination - GroundPoint();
    runForce = moveForce * pace;
    walkingTime = walkingDistance = 0;
}

void BaseAnimalBehaviour::StartWalking(Vec2 point, float pace) {
    jumpState = JumpState::Neutral;
    interactType = InteractionTypes::None;
    // This sets moveDirection, so it has to precede the clips, which take their side from
    // LookDirection.
    HeadFor(point, pace);
    EnableRagdoll();
    PlayAnimation(Animations::WalkDirectionalRandom, Playback::Loop, LookDirection());
    PlayAnimation(Animations::Neutral, Playback::Loop, LookDirection());
}

void BaseAnimalBehaviour::MatchStride(float speed) {
    // Plays the walk so that the feet keep up with the floor. At scale 1, a speed of 3.2 gives
    // rate 2; standing still gives 0 and is raised to 0.6. A creature of half the size reaches
    // rate 1 at a speed of 0.8.
    SetBodyTimeScale(Clamp(speed / (STRIDE_SPEED * Owner().WorldScale().x), STRIDE_RATES.x, STRIDE_RATES.y));
}

void BaseAnimalBehaviour::PushTowardsDestination() {
    const Vec2 way = Normalized(destination - GroundPoint());
    // The push lies flat along the floor, with the depth going into z. In the air it gets none, so
    // it cannot steer while falling.
    if (isGrounded) rigidBody->AddForce(runForce * Vec3(way.x, 0, way.y));
}

// A free walker picks its next state here. One under manual control goes on only if a forced move
// was under way, and otherwise stays as it is.
void BaseAnimalBehaviour::CheckArrival() {
    if (glm::distance(GroundPoint(), destination) > ARRIVAL_DISTANCE) return;
    if (!isManualControl) {
        isMovingByForce = false;
        return WalkOrWait();
    }
    // Clearing the flag while reading it makes each forced move arrive once, even if it stays
    // within reach of the destination.
    if (!std::exchange(isMovingByForce, false)) return;

    // The callback comes last, since it may start the next move.
    state = ManualControl;
    SetKinematic(true);
    // The slot is emptied before the call, so a callback that orders another move can store its
    // own callback there without losing it.
    if (const auto onArrival = std::exchange(OnForceMoved, {})) onArrival();
}

// Compares the distance left at the end of one timeout with that at the end of the last. If 5
// units were left, then 4.9, and the threshold were 0.5, the gain of 0.1 would count as stuck.
void BaseAnimalBehaviour::CheckWalkStuck() {
    if (state != Walking) return;
    walkingTime += Time::Delta();
    if (walkingTime <= walkStuckTimeout) return;

    const float remaining = glm::distance(GroundPoint(), destination);
    // A walkingDistance of 0 means that there is no earlier sample, so the first timeout of a walk
    // only records one.
    const bool isStuck = walkingDistance > 0 && walkingDistance - remaining < walkStuckSpeedThreshold;
    walkingDistance = isStuck ? 0 : remaining;
    walkingTime = 0;
    if (!isStuck) return;

    // Entering Walking again picks a new destination.
    if (!isMovingByForce) return SetState(Walking);
    Log::Info("stuck lol");
    // A forced walk must still end, so the goal is brought to where it stands and the next
    // CheckArrival treats it as reached.
    destination = GroundPoint();
}

// A bout is a run of hops inside the Walking state. It works through runForce, which
// PushTowardsDestination applies, and boutTimer counts from the start of the last bout, both
// during it and after.
void BaseAnimalBehaviour::UpdateHops() {
    hops.boutTimer += Time::Delta();
    const auto hop = [this](float leastPace, float greatestPace) {
        PlaySound(Sounds::DanceJump);
        runForce = moveForce * Random::Range(leastPace, greatestPace);
        hops.hopTimer = 0;
    };

    if (!hops.inProgress) {
        if (hops.boutTimer < TIME_BETWEEN_BOUTS) return;
        // Replacing the whole record drops the timers of the last bout, and the clip's own length
        // decides how long this one runs.
        hops = {.inProgress = true,
                .boutDuration =
                    PlayAnimation(Animations::Special_JellyJumping, Playback::Once, LookDirection()).Duration()};
        return hop(3, 4);
    }

    hops.hopTimer += Time::Delta();
    // One hop is a strong push for 0.5 seconds, then a weak one until 0.95, when the next hop
    // begins. The later pushes are drawn from a stronger range than the first.
    if (hops.hopTimer >= HOP_PERIOD) {
        hop(4, 6);
    } else if (hops.hopTimer >= HOP_FLIGHT_TIME) {
        runForce = FORCE_BETWEEN_HOPS;
    }
    if (hops.boutTimer < hops.boutDuration) return;

    runForce = moveForce * Random::Range(1.f, 2.f);
    PlayAnimation(Animations::Walk, Playback::Loop, LookDirection());
    // The next bout is due a fixed time after this one began.
    hops = {.boutTimer = hops.boutTimer};
}

void BaseAnimalBehaviour::TakeManualControl() {
    jumpSetup = false;
    jumpState = JumpState::Neutral;
    interactType = InteractionTypes::None;
    isManualControl = true;
    // Assigned directly, so the leaving steps of the old state do not run. Whoever takes control
    // also has to give it back with EndManualControl, since SelectRandomState does nothing until
    // then.
    state = ManualControl;
    destination = GroundPoint();
    SetKinematic(true);
}

void BaseAnimalBehaviour::EndManualControl() {
    isMovingByForce = isManualControl = false;
    SetState(Walking);
}

// Walks there by force, with physics on. CheckArrival ends the move, and it runs onArrival only
// under manual control.
void BaseAnimalBehaviour::ForceMoveToTarget(Vec3 target, std::function<void()> onArrival, float speedMultiplier) {
    jumpSetup = false;
    OnForceMoved = std::move(onArrival);
    isMovingByForce = true;
    // SetState would send it to a destination of the room's choosing, so the state is assigned and
    // the walk started by hand.
    state = Walking;
    timer = 0;
    StartWalking({target.x, target.z}, speedMultiplier);
}

void BaseAnimalBehaviour::ForceMoveToTargetNoPhysics(Vec3 target, std::function<void()> onArrival,
                                                     float speedMultiplier) {
    // The pace is also the divisor for the length of the tween. The floor of 0.1 rules out zero
    // and limits the move to 10 seconds.
    const float pace = std::max(speedMultiplier, SLOWEST_SCRIPTED_PACE);
    jumpSetup = false;
    jumpState = JumpState::Neutral;
    // The tween reports the arrival here, so a callback left from an earlier forced walk must not
    // be run by CheckArrival.
    OnForceMoved = nullptr;
    isMovingByForce = true;
    HeadFor({target.x, target.z}, pace);
    SetKinematic(true);
    Tween::Move(Owner(), target, 1 / pace).OnComplete(std::move(onArrival));
    PlayAnimation(Animations::WalkDirectionalRandom, Playback::Loop, LookDirection());
    // The tween takes 1 / pace seconds whatever the distance, so its speed is distance times pace:
    // 3 units at pace 0.5 take 2 seconds, at 1.5 units a second.
    MatchStride(glm::distance(Position(), target) * pace);
}

void BaseAnimalBehaviour::TestGround() {
    // While this is on, the collider is a trigger and it counts as off the ground. Once it moves
    // down at 0.01 or faster, the collider turns solid and the normal test resumes.
    if (isEnableGroundedOnFalling) {
        isGrounded = false;
        if (rigidBody->Velocity().y > -FALLING_SPEED) return;
        ToggleGroundedOnFalling(false);
    }
    const float scale = Owner().WorldScale().x;
    // The probe is as large as the collider but 0.05 lower, so it overlaps a floor that the
    // collider merely touches.
    const Vec3 probe = Position() + sphereCollider->Center() * scale - Vec3(0, GROUND_PROBE_DEPTH, 0);
    isGrounded = Physics::CheckSphere(probe, sphereCollider->Radius() * scale, groundMask);
    // Without drag in the air, nothing slows its fall.
    rigidBody->SetDrag(isGrounded ? moveDrag : 0);
    // Only the floor holds it: it slides off another creature's back.
    rigidBody->SetHoldOnSlopes(isGrounded);
}

void BaseAnimalBehaviour::ResetBody() {
    rigidBody->SetAngularDrag(0);
    rigidBody->SetInterpolated(true);
    sphereCollider->SetCenter(colliderCenter);
    sphereCollider->SetRadius(colliderRadius);
    DisableRotation();
}

// Waits until it is almost still, then turns it back a little on each tick. Within 1 degree it is
// set exactly upright, its rotation is locked and it walks on.
void BaseAnimalBehaviour::SettleUpright() {
    if (glm::length(rigidBody->Velocity()) > SETTLED_SPEED) return;
    rigidBody->SetAngularVelocity(Vec3(0));
    const float roll = SmoothDampAngle(Owner().Angles().z, 0, rotVal, RIGHTING_TIME);
    Owner().SetAngles({0, 0, roll});
    if (std::abs(DeltaAngle(roll, 0)) >= 1) return;

    DisableRotation();
    Owner().SetAngles(Vec3(0));
    SetState(Walking);
}

// Turns on movement and gravity only. Tumbling is a separate choice, made by EnableRotation.
void BaseAnimalBehaviour::EnableRagdoll() {
    SetKinematic(false);
    rigidBody->SetUseGravity(true);
}

void BaseAnimalBehaviour::EnableRotation() {
    // The roll about z stays free, which is the angle that SettleUpright later undoes.
    rigidBody->FreezeRotation(Axes::XY);
    sphereCollider->SetMaterial(pMatRagdoll);
}

void BaseAnimalBehaviour::DisableRotation() {
    rigidBody->FreezeRotation(Axes::ALL);
    sphereCollider->SetMaterial(pMat);
}

void BaseAnimalBehaviour::Sleep() {
    DisableRotation();
    SetKinematic(true);
    // Removes the roll alone and keeps the other two angles.
    Owner().SetAngles(Owner().Angles() * Vec3(1, 1, 0));
}

void BaseAnimalBehaviour::ToggleGroundedOnFalling(bool on) {
    isEnableGroundedOnFalling = on;
    sphereCollider->SetTrigger(on);
}

void BaseAnimalBehaviour::SetParent(Object* parent) {
    Owner().SetParent(parent);
    // The local scale is relative to the parent, so it is set anew after each change of parent.
    ScaleBy(0);
}

void BaseAnimalBehaviour::ScaleBy(float percent) {
    Owner().SetLocalScale(AnimalController::SceneScaleMultiplier() * (1 + percent / 100));
}

}  // namespace game::inline creatures
