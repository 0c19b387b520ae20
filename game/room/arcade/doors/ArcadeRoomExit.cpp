/*
 * Plays a creature's way through the door as coroutines. Arrive masks it and hangs it on the
 * door's bone, runs the show picked by isFirst, and hands over to JumpOut for the arc down to
 * jumpOutPoint; Depart plays the way out and ends with FinishTransition. An arrival keeps isBusy
 * set until the creature has landed and, the first time, shown its surprise. A click does not
 * start Depart itself but asks BaseRoomController for the scene change.
 */
#include "game/room/arcade/doors/ArcadeRoomExit.h"

#include "engine/core/Tween.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/utils/MathHelper.h"
#include "game/room/arcade/Taps.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline room {

namespace {

using Clip = EntranceAnimations;

struct ArrivalShow {
    Clip doorClip;
    Animations visitorClip;
    /// How long the door stands shut before its clip.
    float suspense;
    /// When in the clip the visitor takes off; it lands at the clip's end.
    float leapTime;
};

constexpr ArrivalShow REGULAR_SHOW{Clip::ArcadeRoomEnter00, Animations::EnterArcadeRoom, 0.5f, 1};
constexpr ArrivalShow FIRST_SHOW{Clip::ArcadeRoomEnterFirstTime, Animations::EnterArcadeRoomFirstTime, 1.5f, 1.5f};

constexpr float LEAP_HEIGHT = 1.5f;
constexpr float SURPRISE_TIME = 0.75f;
constexpr float DEPARTURE_TIME = 1;

}  // namespace

void ArcadeRoomExit::Describe(Fields& fields) {
    ArcadeDoor::Describe(fields);
    fields.Required("animalSpawnPoint", animalSpawnPoint);
    fields.Required("jumpOutPoint", jumpOutPoint);
    fields.Required("initZoomObj", initZoomObj);
    fields.Required("maskObject", maskObject);
    fields.Required("enterFirstTimeSfx", enterFirstTimeSfx);
}

void ArcadeRoomExit::OnStarted() {
    animations->PlayAnimation(Clip::ArcadeRoomIdle00, Playback::Loop);
    // Only the height is replaced, worked out from the point's own depth. It has to happen before
    // an arrival, since JumpOut and LandingPos read the point as it stands.
    jumpOutPoint->SetY(RoomRestrictions::GetYFromZ(jumpOutPoint->Position().z));
}

TaskHandle ArcadeRoomExit::ShowVivletEntering(BaseAnimalBehaviour& visitor, Arrival arrival) {
    return Start(Arrive(visitor, arrival == Arrival::First));
}

Task ArcadeRoomExit::Arrive(Handle<BaseAnimalBehaviour> visitor, bool isFirst) {
    const ArrivalShow& show = isFirst ? FIRST_SHOW : REGULAR_SHOW;
    isBusy = true;
    visitor->TakeManualControl();
    visitor->sphereCollider->SetEnabled(false);
    visitor->SetPosition(AnimalSpawnPos());
    visitor->animController->ResetAllMainTracks();
    co_await NextFrame();

    if (isFirst) CameraMovement::FollowObject(*initZoomObj, 1.75f, 1.5f, 0.13f, false);
    // Held on its first frame, also while off screen: the doors are shut, and the lift is at the bottom.
    const TrackEntry shut = animations->PlayAnimation(show.doorClip, Playback::Once);
    // With a mix the door would blend out of its idle clip instead of standing shut at once. This
    // entry stays frozen, so the clip is played afresh after the suspense.
    shut.SetMixDuration(0);
    shut.SetTimeScale(0);
    SetMasked(*visitor, true);
    maskObject->SetActive(true);
    // At local zero on the bone, the creature is carried along by the door's clip until JumpOut
    // gives it another parent.
    visitor->Owner().SetParent(vivletBone.Get());
    visitor->Owner().SetLocalPosition(Vec3(0));
    co_await Seconds(show.suspense);

    if (isFirst) CameraMovement::FollowObject(visitor->Owner(), 1.4f, 0.75f, 1, false);
    visitor->PlayAnimation(show.visitorClip, Playback::Once, Direction::Left);
    PlaySound(isFirst ? enterFirstTimeSfx : enterSfx);
    animations->PlayAnimation(show.doorClip, Playback::Once);
    co_await Seconds(show.leapTime);
    // The leap gets what is left of the clip: if that lasts 1.8 s and the leap time is 1 s, the
    // flight takes 0.8 s.
    co_await JumpOut(visitor, animations->GetAnimationDuration(show.doorClip) - show.leapTime);

    if (isFirst) {
        visitor->PlayAnimation(Animations::Surprise, Playback::Once);
        co_await Seconds(SURPRISE_TIME);
        CameraMovement::FollowObject(*initZoomObj, 1.2f, 1.25f, 1, false);
    } else {
        visitor->sphereCollider->SetEnabled(true);
        visitor->EndManualControl();
    }
    isBusy = false;
    animations->PlayAnimation(Clip::ArcadeRoomIdle00, Playback::Loop);
    maskObject->SetActive(false);
}

Task ArcadeRoomExit::JumpOut(Handle<BaseAnimalBehaviour> visitor, float duration) {
    SetMasked(*visitor, false);
    // The start of the arc is read only after the change of parent, and both ends are fixed then,
    // so further movement of the door does not bend the flight.
    visitor->SetParent(AnimalController::Parent().Get());
    const Vec3 from = visitor->Position(), to = jumpOutPoint->Position();
    const auto place = [=](float t) { visitor->SetPosition(MathHelper::Parabola(from, to, LEAP_HEIGHT, t)); };
    // A clip shorter than the leap time would give a negative duration, for example 0.8 - 1 =
    // -0.2, which becomes 0.
    co_await Tween::Progress(visitor->Owner(), std::max(duration, 0.f), place);
}

Task ArcadeRoomExit::Depart(Handle<BaseAnimalBehaviour> passenger) {
    passenger->PlayAnimation(Animations::ExitArcadeRoom, Playback::Once);
    SetMasked(*passenger, true);
    maskObject->SetActive(true);
    PlaySound(exitSfx);
    animations->PlayAnimation(Clip::ArcadeRoomExit00, Playback::Once).SetMixDuration(0);
    co_await Seconds(DEPARTURE_TIME);
    FinishTransition();
}

void ArcadeRoomExit::OnHoverChanged(bool hovered) {
    animations->PlayAnimation(hovered ? Clip::ArcadeRoomHover : Clip::ArcadeRoomIdle00, LoopIf(!hovered));
}

void ArcadeRoomExit::OnPointerClick(const PointerEvent& event) {
    if (!IsFree() || tutorialEnabled || WasScroll(event)) return;
    AnalyticsTracker::TrackArcadeEntranceInteraction(false, false);
    BaseRoomController::ChangeScene(Scenes::Room, true);
}

}  // namespace game::inline room
