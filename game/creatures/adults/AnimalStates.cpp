// What a creature does on entering each state, while in it, and on leaving it.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline creatures {

using enum AnimalState;

namespace {

constexpr int MEALS_PER_POOP = 3;
constexpr float HEART_TIME = 1.5f;
constexpr Vec2 REST_TIME{1, 3};
constexpr Vec2 WALK_PACE{1, 2};
constexpr Vec2 DIZZY_PACE{0.5f, 1};
constexpr float DIZZY_TIME = 5;
// The timer starts at a random point in this range, so a dizzy spell lasts between 3.5 and 5
// seconds.
constexpr Vec2 DIZZY_HEAD_START{0, 1.5f};

/// What a kind shows off in place of a plain rest.
struct Trick {
    UnicornTypes kind;
    Sounds sound;
    Animations clip;
};

constexpr Trick TRICKS[] = {
    {UnicornTypes::TallChocolate_IAP, Sounds::SpecialVivletChoco, Animations::Special_ChocoTrick},
    {UnicornTypes::TallCandy_IAP, Sounds::SpecialVivletCandy, Animations::Special_Candy},
};
// Added to the length of the trick's clip, so it rests briefly before it walks on.
constexpr float PAUSE_AFTER_TRICK = 0.15f;

}  // namespace

// Apart from InToy, a state may be entered again from itself, and both its leaving and starting
// steps run. Walking relies on this to get a new destination.
void BaseAnimalBehaviour::SetState(AnimalState next) {
    if (state == InToy && next == InToy) return;
    // A creature in bed stays there until the bed has marked it Removed; earlier requests are
    // dropped without notice.
    if (state == InBed && next != InBed && animalBedState != AnimalBedState::Removed) return;

    // Any change of state cuts a hopping bout short, even one from Walking to Walking.
    hops.inProgress = false;
    // The new state is already in place while the old one is cleaned up, so the leaving steps must
    // go by their argument and not by the field.
    OnStateEnd(std::exchange(state, next));
    OnStateStart(next);

    if (trashFeedTimes >= MEALS_PER_POOP) {
        // Reset first, because CreateTrash calls SetState again. With the count still at 3, that
        // inner call would land here once more, without end.
        trashFeedTimes = 0;
        CreateTrash(true);
    }
}

void BaseAnimalBehaviour::SelectRandomState(std::initializer_list<AnimalState> states) {
    // Under manual control the choice is dropped, so states that end by themselves stay until
    // control is given back.
    if (!isManualControl) SetState(Random::Pick(states));
}

void BaseAnimalBehaviour::OnStateStart(AnimalState started) {
    // Undoes the rate left by the walk or by a hurried toy clip.
    SetBodyTimeScale(1);
    // Before the switch, since Dizzy then sets a head start of its own.
    timer = 0;

    switch (started) {
        case Walking: {
            const Vec2 point = BaseRoomController::NewDestinationForAnimal(*this);
            StartWalking(point, Random::Range(WALK_PACE));
            break;
        }
        case Waiting: StartWaiting(); break;
        case Dragging: StartDragging(); break;
        case Talking:
            SetKinematic(true);
            ignoreCollisionTimer = ignoreCollisionTime;
            break;
        case Eating:
            // A meal restarts the wait for the next pang but keeps the length already drawn for
            // it.
            adultHungerTimer = 0;
            mindBubble->Show(MindBubbleState::Happy);
            ResetTracks({AnimationTrack::Face, AnimationTrack::Body});
            SetKinematic(true);
            break;
        case InPod:
            ResetTracks({AnimationTrack::Face, AnimationTrack::Body});
            QueueAnimation(Animations::Neutral, Playback::Loop);
            PlayAnimation(Animations::Idle, Playback::Loop);
            break;
        case Sleeping:
            PlayAnimation(Animations::Lay, Playback::Loop, Direction::Left);
            PlayAnimation(Animations::EyesClose, Playback::Loop, Direction::Left);
            break;
        case MidAir:
            PlayAnimation(Animations::InTheAir, Playback::Loop);
            // It hangs in the air, although its body still answers to forces and speeds.
            rigidBody->SetUseGravity(false);
            SetKinematic(false);
            break;
        case ShowAffection:
            PlayAnimation(Animations::InLove, Playback::Once);
            mindBubble->Show(MindBubbleState::Heart, HEART_TIME);
            SetKinematic(true);
            break;
        case Pooping:
            ResetTracks({AnimationTrack::Face, AnimationTrack::Body, AnimationTrack::Eat});
            PlayAnimation(Animations::Idle, Playback::Once);
            PlayAnimation(Animations::Surprise, Playback::Once);
            break;
        case WaitingForFood:
            PlayAnimation(Animations::Idle, Playback::Loop);
            PlayAnimation(Animations::Neutral, Playback::Loop);
            SetKinematic(true);
            break;
        case StopForFood:
            PlayAnimation(Animations::Idle, Playback::Loop);
            PlayAnimation(Animations::Empty, Playback::Loop);
            SetKinematic(true);
            break;
        case Dizzy: {
            const Vec2 point = BaseRoomController::NewDestinationForAnimal(*this);
            HeadFor(point, Random::Range(DIZZY_PACE));
            interactType = InteractionTypes::None;
            // Counts as time already served, so creatures made dizzy together do not recover
            // together.
            timer = Random::Range(DIZZY_HEAD_START);
            SetKinematic(false);
            PlayAnimation(Animations::WalkDizzyDirectional, Playback::Loop, LookDirection());
            break;
        }
        case Dancing: DancingStateStart(); break;
        case InteractingWithFairy:
            UpdateTeleportStatus();
            SetKinematic(true);
            ResetTracks({AnimationTrack::Face, AnimationTrack::Body});
            PlayAnimation(Animations::Neutral, Playback::Loop);
            PlayAnimation(Animations::Idle, Playback::Loop);
            break;
        default: break;
    }
}

void BaseAnimalBehaviour::UpdateState() {
    timer += Time::Delta();

    switch (state) {
        case Walking:
            if (Kind() == UnicornTypes::TallJelly_IAP) UpdateHops();
            // Hops play at their clip's own speed. A kinematic body is moved by a tween, which has
            // set its own stride, and its physical speed says nothing about that.
            if (!hops.inProgress && !rigidBody->IsKinematic()) MatchStride(glm::length(rigidBody->Velocity()));
            break;
        case Waiting:
            if (timer < waitTime) break;
            SelectRandomState({Walking});
            // After the change of state, because a random piece of trash leaves the state alone.
            if (trashTimer <= 0) CreateTrash(false);
            break;
        case Dragging: ReleaseIfLifted(); break;
        case GetBackUp:
            // It has come to rest on something other than the floor. One let go by a resting finger is still too, but
            // only until gravity has had a step.
            if (timer > 2 * Time::PHYSICS_STEP && Approximately(rigidBody->Velocity(), Vec3(0))) WalkOrWait();
            break;
        case Eating:
            if (!eatingClip.IsComplete() && !eatingClip.IsRetired()) break;
            ResetTracks({AnimationTrack::Eat});
            // Emptied before SetState, so the leaving steps for Eating do not treat a finished
            // meal as one cut short.
            eatingClip = {};
            SetState(Walking);
            break;
        case ShowAffection:
            if (timer >= affectionTime) SetState(Waiting);
            break;
        case Pooping:
            if (timer >= poopTime) SetState(Walking);
            break;
        case WaitingForFood:
            // The same sum as for the bubble, so both end together.
            if (timer >= hungryWaitTime + hungerDisplayTime) SetState(Walking);
            break;
        case StopForFood: WalkOnAfter(waitTime); break;
        case Dizzy: WalkOnAfter(DIZZY_TIME); break;
        default: break;
    }
}

void BaseAnimalBehaviour::OnStateEnd(AnimalState ended) {
    switch (ended) {
        case Dragging:
            // Another creature may have been picked up since, and its drag must not be ended here.
            if (BaseRoomController::GetDraggingObject() == &Owner()) BaseRoomController::RemoveDraggingObject();
            break;
        case Talking:
            SetKinematic(false);
            ignoreCollisionTimer = ignoreCollisionTime;
            break;
        case InToy: activeToy = nullptr; break;
        case Eating:
            // A clip still held here means that the meal was interrupted, so its sound and track
            // are stopped.
            if (std::exchange(eatingClip, {})) {
                StopSound();
                ResetTracks({AnimationTrack::Eat});
            }
            SetKinematic(false);
            // Interrupted meals count as well. SetState reads the total right after the next state
            // has started, so the third meal leads straight to Pooping.
            ++trashFeedTimes;
            break;
        case InPod:
            // PhysicsTick would otherwise have a pod to pin it to when it next enters InPod.
            machinePod = nullptr;
            sphereCollider->SetTrigger(false);
            break;
        case WaitingForFood:
            mindBubble->Hide();
            SetKinematic(false);
            break;
        case Dancing: DancingStateEnd(); break;
        case InteractingWithFairy: UpdateTeleportStatus(); break;
        default: break;
    }
}

void BaseAnimalBehaviour::StartWaiting() {
    ResetTracks({AnimationTrack::Body});
    ignoreCollisionTimer = ignoreCollisionTime / 3;
    SetKinematic(true);

    const Trick* const trick = std::ranges::find(TRICKS, Kind(), &Trick::kind);
    if (trick == std::end(TRICKS)) {
        waitTime = Random::Range(REST_TIME);
        PlayAnimation(Animations::Idle, Playback::Loop);
        PlayAnimation(Animations::ComunicationEmotions, Playback::Loop);
        return;
    }
    PlaySound(trick->sound);
    // The rest lasts as long as the trick: a clip of 2 seconds gives 2.15. Other kinds draw 1 to 3
    // seconds instead.
    waitTime = PlayAnimation(trick->clip, Playback::Once).Duration() + PAUSE_AFTER_TRICK;
    ResetTracks({AnimationTrack::Face});
    // Queued and not played, so that it follows the trick without cutting it off.
    QueueAnimation(Animations::Idle, Playback::Loop);
}

void BaseAnimalBehaviour::WalkOrWait() {
    // A rest freezes it, so one that is off the floor must not take it.
    SelectRandomState({Walking, isGrounded ? Waiting : Walking});
}

// The timer keeps running under manual control, so an overdue walk starts on the first call after
// control ends, if the state is still the same.
void BaseAnimalBehaviour::WalkOnAfter(float seconds) {
    if (timer >= seconds) SelectRandomState({Walking});
}

}  // namespace game::inline creatures
