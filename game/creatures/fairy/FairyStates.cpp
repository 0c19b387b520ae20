// What the fairy does on entering, during and on leaving each state.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/colliders/ScaleByZ.h"

namespace game::inline creatures {

namespace {

using State = FairyGirlState;
using Clip = FairyGirlAnimName;
using Bundle = FairyGirlAnimationBundleName;

constexpr float IDLE_MIN_TIMER = 1;
constexpr float IDLE_MAX_TIMER = 5;
constexpr float FIRST_STEP_FORCE = 50;
constexpr float MAX_THROW_SPEED = 12;

bool IsMeeting(State state) {
    return state == State::InteractWithUnicorn || state == State::WaitingForAnimal;
}

/// Whether things that she meets in this state can stop her.
bool IsDynamic(State state) {
    return state == State::Dragging || state == State::Flying || state == State::Walking ||
           state == State::InertiaSlowingDown;
}

}  // namespace

// Landing and TakingOff count as air, so a flight started during either goes straight to Flying
// without another take-off.
bool FairyGirlBehaviour::IsGroundState(State state) {
    return state == State::IdleOnGround || state == State::Walking || state == State::InteractWithUnicorn ||
           state == State::Dancing;
}

// The state that awaits her on arrival counts too: while Flying with WaitingForAnimal as the next
// state, she is already busy.
bool FairyGirlBehaviour::IsBusy() const {
    return IsMeeting(currentState) || IsMeeting(nextStateOnDestinationReach);
}

void FairyGirlBehaviour::ChangeState(State target) {
    OnStateEnd(currentState);
    OnStateBegin(target);
    // Asks for the current state instead of comparing `target`, because a callback run on entry
    // may have changed it again.
    draggingEnabled = !IsEating();
}

void FairyGirlBehaviour::OnStateBegin(State state) {
    // Must come first: IsIn, DanceStep and PlayThen below read the state being entered.
    currentState = state;
    rb->SetKinematic(!IsDynamic(state));
    // A toy sizes her for as long as it has her.
    scaleByZ->SetEnabled(!IsIn({State::EquippingToy, State::InToy}));

    switch (state) {
        case State::IdleInAir:
            animationsData->PlayRandomInBundle(Bundle::IdlesInAir, Playback::Loop);
            timer = Random::Range(IDLE_MIN_TIMER, IDLE_MAX_TIMER);
            break;
        case State::IdleOnGround:
            Loop(Clip::Idle_Standing);
            // Puts her exactly where the trip was to end, so whoever sends her into this state
            // must have set destPos before.
            SetPosition(destPos);
            timer = Random::Range(IDLE_MIN_TIMER, IDLE_MAX_TIMER);
            break;
        case State::Dragging:
            LeaveHome();
            // Forgets the broken trip, or IsBusy would go on counting a creature she was bound
            // for.
            nextStateOnDestinationReach = State::IdleInAir;
            animationsData->PlayRandomInBundle(Bundle::Dragging, Playback::Loop);
            SoundController::PlaySound(Sounds::FairyGirlBeginDrag, 1, true, Position().x);
            fairyCollider->SetEnabled(false);
            break;
        case State::InPod: Loop(Clip::Idle_Standing); break;
        case State::TakingOff:
            PlayThen(Facing(Clip::Movement_TakeOffLeft, Clip::Movement_TakeOffRight), State::Flying);
            break;
        // The timer is left running, since Travel has been moving her along the curve from
        // TakingOff on.
        case State::Flying: Loop(Facing(Clip::Movement_FlyLeft, Clip::Movement_FlyRight)); break;
        case State::Landing:
            PlayThen(Facing(Clip::Movement_LandLeft, Clip::Movement_LandRight), State::IdleOnGround);
            break;
        case State::GreetingPlayer: Start(Greet()); break;
        case State::IdleAtHome:
            SaveData();
            Loop(Clip::Idle_SittingWave);
            break;
        case State::Dancing: DanceStep(); break;
        case State::Walking:
            // Walks do not pass through StartFlight, so the trip clock that OnContactStay reads is
            // reset here.
            timer = 0;
            // Travel sets her position itself; this push along the floor gives the body a speed,
            // by which OnContactStay tells whether she is blocked.
            rb->AddForce(FIRST_STEP_FORCE * Normalized((destPos - Position()) * Vec3(1, 0, 1)));
            Loop(Facing(Clip::Movement_WalkLeft, Clip::Movement_WalkRight));
            break;
        case State::InteractWithUnicorn:
            // Emptied before the call, so it runs once and may itself set a successor for the next
            // meeting.
            if (const auto begin = std::exchange(OnBeginInteracting, {})) begin();
            break;
        case State::WaitingForAnimal:
            animationsData->PlayRandomInBundle(WasOnTheGround() ? Bundle::IdlesOnGround : Bundle::IdlesInAir,
                                               Playback::Loop);
            break;
        default: break;
    }
}

void FairyGirlBehaviour::UpdateState() {
    switch (currentState) {
        case State::IdleInAir:
        case State::IdleOnGround:
            timer -= Time::Delta();
            if (timer <= 0) GoToRandomDestination();
            break;
        case State::TakingOff:
        case State::Flying:
        case State::Walking: Travel(); break;
        case State::GreetingPlayer:
        case State::IdleAtHome:
            // The seat is read again on each update, so she stays on a home that moves.
            if (currentHome) SetPosition(currentHome->Seat());
            break;
        case State::InertiaSlowingDown: Glide(); break;
        default: break;
    }
}

void FairyGirlBehaviour::OnStateEnd(State state) {
    switch (state) {
        case State::Dragging:
            fairyCollider->SetEnabled(true);
            // Limits a throw: a speed of 20 becomes 12. It runs before the next state is entered,
            // while the body is still the non-kinematic one of Dragging.
            rb->SetVelocity(ClampLength(rb->Velocity(), MAX_THROW_SPEED));
            break;
        case State::InPod: RemoveFromPod(); break;
        case State::InToy: activeToy = nullptr; break;
        case State::Flying:
        case State::Walking: rb->SetVelocity(Vec3(0)); break;
        case State::Dancing:
            // Emptied before the call, so one dance reports its end once; currentState is still
            // Dancing while the callback runs.
            if (const auto ended = std::exchange(OnDancingStateEnd, {})) ended();
            break;
        default: break;
    }
    previousState = state;
}

Clip FairyGirlBehaviour::Facing(Clip left, Clip right) const {
    // Neutral counts as left.
    return lookDirection == Direction::Right ? right : left;
}

void FairyGirlBehaviour::Loop(Clip clip) const {
    animationsData->PlayAnimation(clip, Playback::Loop);
}

void FairyGirlBehaviour::PlayThen(Clip clip, State next) {
    animationsData->PlayAnimation(clip, 0, [this, next, state = currentState] {
        // Travel may finish a short flight before the take-off clip ends; without this test the
        // clip's end could send her back to Flying.
        if (currentState == state) ChangeState(next);
    });
}

void FairyGirlBehaviour::DanceStep() {
    // The end of a clip calls this again, so dances follow one another until one ends after she
    // has left Dancing.
    if (IsDancing()) animationsData->PlayNextInBundle(Bundle::Dances, Playback::Once, [this] { DanceStep(); });
}

}  // namespace game::inline creatures
