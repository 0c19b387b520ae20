/*
 * Runs the fairy's life cycle: setting her up from content, restoring her from her save, taking
 * her home and letting her greet the player. What she does at any time goes by currentState, which
 * Tick keeps up to date through UpdateState. Greet and the flight home both lead to IdleAtHome,
 * but a drag can change the state in between, so code that waits has to look at it again.
 */
#include "game/creatures/fairy/FairyGirlBehaviour.h"

#include "engine/core/Time.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/ScaleByZ.h"

namespace game::inline creatures {

using enum FairyGirlState;

namespace {

/// How many times faster than usual she flies home, and how far above it she aims.
constexpr float HOMING_PACE = 8;
constexpr float HOMING_HEIGHT = 2;

constexpr float GREETING_TIME = 2;
constexpr float GREETING_ZOOM = 1.25f;
constexpr float ZOOM_TIME = 1;
constexpr float CAMERA_REACH_TIME = 0.13f;

}  // namespace

void FairyGirlBehaviour::Describe(Fields& fields) {
    DraggableObject::Describe(fields);
    fields.Required("animationsData", animationsData);
    fields.Required("rb", rb);
    fields.Required("fairyCollider", fairyCollider);
    fields.Required("touchableCollider", touchableCollider);
    fields.Required("scaleByZ", scaleByZ);
    fields.Required("detectionPivot", detectionPivot);
    fields.Optional("greetingSound", greetingSound);
    fields.Optional("selfInit", selfInit);
    fields.Optional("acceptableTypes", acceptableTypes);
    fields.Required("flySpeed", flySpeed);
    fields.Required("walkSpeed", walkSpeed);
    fields.Optional("slowDownSpeed", slowDownSpeed);
    fields.Required("yBounds", yBounds);
    fields.Required("zBounds", zBounds);
    fields.Required("flightPace", flightPace);
}

void FairyGirlBehaviour::Validate() {
    // Also holds for slowDownSpeed, which the content may leave out, so its default has to be
    // above 0 as well.
    if (std::min({flySpeed, walkSpeed, slowDownSpeed}) <= 0) throw std::runtime_error("her speeds must be above 0");
    if (zBounds.x > 0 || zBounds.y < 0) throw std::runtime_error("zBounds must include 0");
}

void FairyGirlBehaviour::OnCreated() {
    DraggableObject::OnCreated();
    initScale = Owner().LocalScale();
}

void FairyGirlBehaviour::OnStarted() {
    if (selfInit) Initialize(true);
}

void FairyGirlBehaviour::Tick() {
    UpdateState();
    DraggableObject::Tick();
}

void FairyGirlBehaviour::OnBecameShown() {
    // She waves only if she is sitting at home; in any other state, being shown does not interrupt
    // her.
    if (currentState == IdleAtHome) PlayThen(FairyGirlAnimName::Idle_SittingWavingHand, IdleAtHome);
}

void FairyGirlBehaviour::OnAppPause(bool paused) {
    if (paused) SaveData();
}

void FairyGirlBehaviour::LoadData() {
    const FairyGirlSave saved = FairyGirlSave::Load();
    // The destination is set to where she already is, so she does not set off for an older one.
    destPos = saved.position;
    SetPosition(saved.position);
    ChangeState(saved.state);
}

// With teleport she is only placed on the seat, and her state is left to the caller. Otherwise she
// flies there and becomes IdleAtHome on arrival. The home is marked as equipped at once in both
// cases, even while she is on her way.
bool FairyGirlBehaviour::TryEquipHome(Handle<FairyGirlHome> home, bool teleport) {
    if (!home) return false;
    currentHome = home;
    if (teleport) {
        SetPosition(home->Seat());
    } else {
        SetDestination(home->Seat());
        nextStateOnDestinationReach = IdleAtHome;
        StartFlight(HOMING_PACE * flySpeed, destPos.y + HOMING_HEIGHT);
    }
    home->SetFairyEquipped();
    return true;
}

void FairyGirlBehaviour::LeaveHome() {
    // The home is forgotten before it is told, so a second call, or one made from within
    // RemoveFairy, finds nothing to leave.
    if (const auto home = std::exchange(currentHome, nullptr)) home->RemoveFairy();
}

Task FairyGirlBehaviour::Greet() {
    CameraMovement::FollowObject(Owner(), GREETING_ZOOM, ZOOM_TIME, CAMERA_REACH_TIME, true);
    Loop(FairyGirlAnimName::Idle_SittingWave);
    SoundController::PlaySound(greetingSound);
    const double end = Time::Now() + GREETING_TIME;
    // A quick child may pick her up before she has finished.
    co_await Until([this, end] { return currentState != GreetingPlayer || Time::Now() >= end; });
    // Without this check, a fairy picked up during the greeting would be torn out of the drag and
    // set to idle.
    if (currentState == GreetingPlayer) ChangeState(IdleAtHome);
    // Done however the greeting ended, or the camera would go on following her.
    CameraMovement::StopFollowingObject(ZOOM_TIME);
}

}  // namespace game::inline creatures
