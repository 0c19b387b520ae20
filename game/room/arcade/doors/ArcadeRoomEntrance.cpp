/*
 * Stages what happens at the main room's end of the lift: the unlocking, the ride out and the ride
 * home. OnStarted brings home a selected creature, if there is one, and then SetUpLock works out
 * from the player's adults whether the door stays locked or opens. The unlocking ends in
 * BeginTransition, so the key creature leaves by the same jump and Depart as other passengers. The
 * shows are tasks timed against the rig's clips, and they hold isBusy so that the door does not
 * react to hovering meanwhile.
 */
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"

#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/boxes/EggSlots.h"
#include "game/economy/portal/PortalBox.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/frame/rooms/World.h"
#include "game/room/arcade/Taps.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline room {

namespace {

using Clip = EntranceAnimations;

/// The lock and the leaves play over the door's idle and its shows.
constexpr int LEAVES_TRACK = 1;

// The padlock has two egg slots that share one attachment name, and ShowLock fills both with the
// egg of the key kind.
constexpr std::string_view LOCK_SLOT = "eggTemplateGreen";
constexpr std::string_view LOCK_SLOT2 = "eggTemplateGreen2";
constexpr std::string_view LOCK_ATTACHMENT = "eggTemplateGreen";

/// The carrying bone's depth before the leaves, and behind them.
constexpr float TARGET_POS_Z_PLATFORM = -0.7f;
constexpr float TARGET_POS_Z_TUBE = -0.35f;

/// When a passenger passes the leaves, in the clips that take it away and bring it home.
constexpr float STEP_IN_TIME = 1.5f;
constexpr float STEP_OUT_TIME = 1.1f;
// Taken off z, which gets smaller towards the viewer, as the two bone depths above show.
constexpr float WALK_OUT_DEPTH = 5;
constexpr float WALK_OUT_PACE = 2;

constexpr float UNLOCK_ZOOM = 1.3f;
/// The camera gets there this long before the key creature.
constexpr float CAMERA_LEAD = 0.3f;
constexpr float CAMERA_REACH_TIME = 0.13f;

}  // namespace

bool ArcadeRoomEntrance::IsArcadeEntranceUnlockSequenceActive() {
    const Handle<World> world = World::Instance();
    return world && world->arcadeEntrance && world->arcadeEntrance->unlockSequenceInProgress;
}

void ArcadeRoomEntrance::Describe(Fields& fields) {
    ArcadeDoor::Describe(fields);
    fields.Required("walkTarget", walkTarget);
    fields.Required("camTarget", camTarget);
    fields.Optional("cameraMoveSpeed", cameraMoveSpeed);
    fields.Required("particles", particles);
    fields.Required("doorOpenSfx", doorOpenSfx);
    fields.Required("doorCloseSfx", doorCloseSfx);
    fields.Required("vivletExitSfx", vivletExitSfx);
    fields.Optional("vivletExitSfxDelay", vivletExitSfxDelay);
}

void ArcadeRoomEntrance::OnStarted() {
    if (const auto selected = TryGetSelectedAnimal()) {
        // Cleared before the ride home starts, so that the same selection is not used for another
        // arrival. The spawn point is of no account, since ComeHome moves the creature onto the
        // bone.
        ClearSelectedAnimal();
        Start(ComeHome(AnimalController::SpawnAdult(Vec3(0), selected->selectedUnicornType, true, false)));
    } else {
        animations->PlayAnimation(Clip::MainIdle00, Playback::Loop);
        vivletBone->SetLocalZ(TARGET_POS_Z_PLATFORM);
    }
    SetUpLock();
}

// Without an adult of the key kind the door is locked, whatever its state was. With one, an open
// door is left as it is, and a locked one opens: with the full show if the creature is found, or
// at once and with no lock shown if it is not.
void ArcadeRoomEntrance::SetUpLock() {
    const UnicornTypes keyKind = KindCatalogue::ArcadeKey();
    if (!std::ranges::count(PlayerDataManager::GetAdultUnicorns(false), keyKind)) {
        SetUnlocked(false);
        return ShowLock();
    }
    if (IsUnlocked()) return;

    BaseAnimalBehaviour* const key = AnimalController::FindAnimalByType(keyKind);
    if (!key) return Unlock();
    ShowLock();
    UnlockWithAnimal(*key);
}

void ArcadeRoomEntrance::ShowLock() {
    const UnicornTypes keyKind = KindCatalogue::ArcadeKey();
    animations->PlayAnimation(Clip::Lock, Playback::Once, LEAVES_TRACK);
    ShowEggs(*animations->SkeletonComponent(),
             {{LOCK_SLOT, LOCK_ATTACHMENT, keyKind}, {LOCK_SLOT2, LOCK_ATTACHMENT, keyKind}});
}

void ArcadeRoomEntrance::TryUnlockEntrance(BaseAnimalBehaviour& animal) {
    if (!IsUnlocked() && animal.Kind() == KindCatalogue::ArcadeKey()) UnlockWithAnimal(animal);
}

void ArcadeRoomEntrance::UnlockWithAnimal(BaseAnimalBehaviour& animal) {
    // Comes before the show, not after it: BeginTransition, at the end of the sequence, turns
    // everyone away while the door counts as locked.
    Unlock();
    Start(UnlockSequence(animal));
}

void ArcadeRoomEntrance::ForceUnlock() {
    Unlock();
    animations->PlayAnimation(Clip::Unlock, Playback::Once, LEAVES_TRACK);
}

Task ArcadeRoomEntrance::UnlockSequence(Handle<BaseAnimalBehaviour> key) {
    unlockSequenceInProgress = isBusy = true;
    co_await RunToLock(key);

    key->animController->PlayAnimation(VivletAnimation::FaceHappy01, Playback::Loop, AnimationTrack::Face);
    key->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right);
    SoundController::PlaySound(Sounds::AnimalHappy, 1, true, key->Position().x);
    SoundController::PlaySound(Sounds::ToySwingRight, 2, true, Owner().Position().x);
    particles->Play();
    // Both clips play on the same track, so each is waited out before the next one replaces it:
    // first the lock opens, then the leaves.
    for (const Clip clip : {Clip::Unlock, Clip::MainDoorOpen01}) {
        animations->PlayAnimation(clip, Playback::Once, LEAVES_TRACK);
        co_await Seconds(animations->GetAnimationDuration(clip));
    }

    // The door has to stop being busy for the jump to happen, because Tick does not move a
    // passenger while isBusy is set.
    unlockSequenceInProgress = isBusy = false;
    BeginTransition(*key);
}

Task ArcadeRoomEntrance::RunToLock(Handle<BaseAnimalBehaviour> key) {
    // The scene ends with this show, so nothing that it switches off is switched on again.
    key->TakeManualControl();
    key->SetEnabled(false);
    key->sphereCollider->SetEnabled(false);
    BaseRoomController::DeactivateUI(true, 1);
    InputManager::DisableInput();

    Vec3 target = walkTarget->Position();
    // Depth follows from height in this room, so z is worked out from the target's y and not taken
    // from the marker.
    target.z = RoomRestrictions::GetZFromY(target.y);
    PortalBox::StopOtherMovingAnimals(*key, target);

    const float time = glm::distance(key->Position(), target) / cameraMoveSpeed;
    // At speed 6, a run of 12 units takes 2 seconds and the camera gets 1.7. A run shorter than
    // 0.3 seconds would make that negative, hence the floor of 0.
    CameraMovement::FollowObject(*camTarget, UNLOCK_ZOOM, std::max(time - CAMERA_LEAD, 0.f), CAMERA_REACH_TIME, true);
    key->PlayAnimation(Animations::Run, Playback::Loop,
                       target.x > key->Position().x ? Direction::Right : Direction::Left);
    // Waiting for the tween holds the rest of the sequence until the creature stands at the lock.
    co_await Tween::Move(key->Owner(), target, time);
}

Task ArcadeRoomEntrance::Depart(Handle<BaseAnimalBehaviour> passenger) {
    passenger->PlayAnimation(Animations::ExitMainRoom, Playback::Once);
    SoundController::PlaySound(vivletExitSfx, true, passenger->Position().x, 1, 1, SoundController::MIN_SOURCE_DISTANCE,
                               SoundController::MAX_SOURCE_DISTANCE, vivletExitSfxDelay);
    PlaySound(exitSfx);
    // With no mixing, the clip starts at its first pose right away, so the waits counted from here
    // match what is seen.
    animations->PlayAnimation(Clip::MainExit00, Playback::Once).SetMixDuration(0);
    co_await Seconds(STEP_IN_TIME);

    // The tween is not awaited; the 0.3 seconds below outlast its 0.1, so the creature is behind
    // the leaves before it is masked. The room is left about 1.8 seconds after the clip starts.
    Tween::MoveLocalZ(*vivletBone, TARGET_POS_Z_TUBE, 0.1f);
    co_await Seconds(0.3f);
    SetMasked(*passenger, true);
    FinishTransition();
}

Task ArcadeRoomEntrance::ComeHome(Handle<BaseAnimalBehaviour> passenger) {
    isBusy = true;
    // The ride out in reverse: the bone starts behind the leaves with the passenger masked, and
    // comes forward and unmasks it at STEP_OUT_TIME.
    vivletBone->SetLocalZ(TARGET_POS_Z_TUBE);
    animations->PlayAnimation(Clip::MainEnter00, Playback::Once).SetMixDuration(0);
    PlaySound(enterSfx);
    passenger->TakeManualControl();
    passenger->Owner().SetParent(vivletBone.Get());
    co_await NextFrame();

    // The creature is already a child of the bone, so a local position of zero puts it right on
    // it.
    passenger->Owner().SetLocalPosition(Vec3(0));
    SetMasked(*passenger, true);
    passenger->PlayAnimation(Animations::EnterMainRoom, Playback::Once);
    co_await Seconds(STEP_OUT_TIME);

    vivletBone->SetLocalZ(TARGET_POS_Z_PLATFORM);
    SetMasked(*passenger, false);
    // Part of the clip has already played, so just the remainder is waited for: a clip of 3
    // seconds leaves 1.9 after the 1.1 above.
    co_await Seconds(animations->GetAnimationDuration(Clip::MainEnter00) - STEP_OUT_TIME);

    const float depth = vivletBone->Position().z - WALK_OUT_DEPTH;
    // Straight ahead of the door and 5 units nearer the viewer, at the height that the floor has
    // at that depth.
    const Vec3 target{vivletBone->Position().x, RoomRestrictions::GetYFromZ(depth), depth};
    // Runs when the walk is over, not when it begins. Until then the door stays busy and the
    // creature stays under manual control.
    const auto setFree = [door = Handle<ArcadeRoomEntrance>(this), passenger] {
        door->isBusy = false;
        passenger->EndManualControl();
    };
    // Taken off the bone before it walks, or the door's idle would go on moving it.
    passenger->SetParent(AnimalController::Parent().Get());
    passenger->ForceMoveToTargetNoPhysics(target, setFree, WALK_OUT_PACE);
    animations->PlayAnimation(Clip::MainIdle00, Playback::Loop);
    doorSound.Hold(PlaySound(doorCloseSfx));
}

void ArcadeRoomEntrance::OnHoverChanged(bool hovered) {
    // A finger that slips on and off quickly would otherwise have the opening and closing sounds
    // play over each other.
    doorSound.Stop();
    doorSound.Hold(PlaySound(hovered ? doorOpenSfx : doorCloseSfx));
    animations->PlayAnimation(hovered ? Clip::MainDoorOpen01 : Clip::MainDoorClose01, Playback::Once, LEAVES_TRACK);
}

// A tap on an open door takes the player through alone, and a tap on a locked one opens the shop
// at the key kind's egg. Nothing happens if the finger was scrolling, if a passenger is on its
// way, or if the shop popup cannot be shown.
void ArcadeRoomEntrance::OnPointerClick(const PointerEvent& event) {
    if (!canClick || WasScroll(event)) return;
    if (IsUnlocked()) {
        if (!IsFree() || !BackstageRoomController::IsRoomVisited()) return;
        // Nobody rides along on a tap, so a selection left from before must not travel to the
        // arcade.
        ClearSelectedAnimal();
        BaseRoomController::ChangeScene(Scenes::ArcadeRoom, true);
        AnalyticsTracker::TrackArcadeEntranceInteraction(true, false);
    } else if (auto* const shop = PopupsManager::TryShowPopup<ShopPopup>(Popups::Shop)) {
        SoundController::PlaySound(Sounds::ButtonClick);
        shop->RefreshShop();
        shop->ShowNecessaryEggs({KindCatalogue::ArcadeKey()}, AnimalLifeTypes::Adult, false);
    }
}

}  // namespace game::inline room
