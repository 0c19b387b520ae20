#include "game/economy/portal/PortalBox.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/boxes/EggSlots.h"
#include "game/economy/portal/PortalData.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/ads/AdServices.h"

namespace game::inline economy {
namespace {

constexpr std::string_view LEFT_LOCK_SLOT = "eggTemplateRed";
constexpr std::string_view RIGHT_LOCK_SLOT = "eggTemplateGreen";
constexpr std::string_view EGG_PLACEHOLDER = "eggTemplateGreen";

/// Where the key creature stands, from its lock.
constexpr Vec3 STAND_OFF{-2.5f, 0, -2};
/// The space that is cleared on the near side of there.
constexpr float ELBOW_ROOM = 3;
constexpr float ZOOM = 1.3f;
constexpr float UNLOCK_CLIP_CUT = 2;
constexpr float LIFT = 10;
/// The key creature's joy, one clip while its key comes up and one while the lock opens.
constexpr std::string_view KEY_APPEARS_CLIP = "portalKeyAppears";
constexpr std::string_view LOCK_OPENS_CLIP = "portalLockOpens";

void ShowKeysInShop() {
    auto* const shop = PopupsManager::TryShowPopup<ShopPopup>(Popups::Shop);
    if (!shop) return;
    shop->RefreshShop();
    shop->ShowNecessaryEggs({PortalData::UnlockAfterAnimal1(), PortalData::UnlockAfterAnimal2()},
                            AnimalLifeTypes::Adult, false);
}

/// At the clip's own speed, whatever stride the creature last took, so that it keeps time with the box.
void Rejoice(BaseAnimalBehaviour& animal, std::string_view clip) {
    animal.animController->PlayAnimation(RigAni{std::string(clip), AnimationTrack::Body}, Playback::Once)
        .SetTimeScale(1);
}

/// A frozen creature decides nothing and touches nothing, and its body goes wherever its object is put.
void SetFrozen(BaseAnimalBehaviour& animal, bool frozen) {
    animal.SetEnabled(!frozen);
    animal.sphereCollider->SetEnabled(!frozen);
    animal.SetKinematic(frozen);
}

}  // namespace

bool PortalBox::IsPortalBoxUnlockSequenceActive() {
    const PortalBox* const box = Object::FindComponent<PortalBox>();
    return box && box->unlockSequenceInProgress;
}

void PortalBox::StopOtherMovingAnimals(const BaseAnimalBehaviour& walker, Vec3 target) {
    using enum AnimalState;
    const float left = 2 - BaseRoomController::RoomWidthLeft(), right = BaseRoomController::RoomWidthRight() - 2;
    // A target near one end would otherwise gather them all in the strip between it and the wall.
    const float side = target.x - left >= right - target.x ? -1.f : 1.f;
    const float limit = target.x + side * ELBOW_ROOM;
    for (BaseAnimalBehaviour* const animal : AnimalController::Animals()) {
        if (animal == &walker || side * (animal->Position().x - limit) >= 0) continue;
        if (!animal->IsIn({Dizzy, Eating, GetBackUp, None, PhysicsTakeOver, Pooping, Running, ShowAffection,
                           StopForFood, Waiting, Walking, Talking, WaitingForFood}))
            continue;
        const float x = side < 0 ? Random::Range(left, limit) : Random::Range(limit, right);
        // Never below the floor, which would have to push it out again.
        const float y = std::max(Random::Range(-2.f, 1.85f), RoomRestrictions::GetYFromZ(0));
        animal->Owner().SetPosition({x, y, 0});
        animal->OnStateStart(Waiting);
    }
}

void PortalBox::Describe(Fields& fields) {
    LockedBox::Describe(fields);
    fields.Required("firstLockParticles", locks[0].particles);
    fields.Required("secondLockParticles", locks[1].particles);
    fields.Required("keyPopup", keyPopup);
    fields.Required("camTarget", camTarget);
    fields.Required("starFxPrefab", starFxPrefab);
    fields.Required("keyFxPrefab", keyFxPrefab);
    fields.Optional("cameraMoveSpeed", cameraMoveSpeed);
}

void PortalBox::Validate() {
    LockedBox::Validate();
    for (const Lock& lock : locks) AnimationsOf(lock.track);
}

void PortalBox::Init() {
    const auto [first, second] = KindCatalogue::PortalKeys();
    locks[0].isOpen = PlayerDataManager::IsAdult(first);
    locks[1].isOpen = PlayerDataManager::IsAdult(second);
    initialY = Owner().Position().y;

    LockedBox::Init();
    Owner().SetActive(true);
    for (const Lock& lock : locks) {
        if (lock.isOpen) SetAndPlayUnchainedAnimation(lock.track, Playback::Once);
    }
    if (AllLocksUnlocked()) {
        SetAndPlayUnchainedAnimation(BoxTrack::Main, Playback::Loop);
        isIdleAnimationEnabled = false;
    }
    ShowEggs(*anim->SkeletonComponent(),
             {{LEFT_LOCK_SLOT, EGG_PLACEHOLDER, first}, {RIGHT_LOCK_SLOT, EGG_PLACEHOLDER, second}});
}

void PortalBox::OnPointerClick(const PointerEvent& event) {
    if (!canClick) return;
    if (!AllLocksUnlocked()) {
        ShowKeysInShop();
        if (CanRattle()) Bounce();
    }
    LockedBox::OnPointerClick(event);
}

void PortalBox::Bounce() {
    Tween::MoveY(Owner(), initialY + 1, 0.4f).Ease(Ease::InOutQuint).PingPong(1).OnComplete([this] {
        if (Owner().Position().y > initialY) Tween::MoveY(Owner(), initialY, 0.3f);
    });
}

void PortalBox::Open() {
    if (!AdServices::RewardedAdsEnabled())
        World::Instance()->CreateGift(GiftboxType::Coins, Vec3(0), PortalData::Get().boxUnlockBonusCoins);
    Tween::MoveY(Owner(), Owner().Position().y + LIFT, 0.6f).Ease(Ease::InBack).OnComplete([this] {
        OnBoxOpen.Raise();
    });
    PlaySoundHere(Sounds::PortalBoxUp);
}

void PortalBox::UnlockLock(bool first, BaseAnimalBehaviour& key) {
    // Once it has opened it is on its way out, and would be gone before the key came back with the input.
    if (IsOpened()) return;
    SetFrozen(key, true);
    Start(UnlockSequence(first ? 0 : 1, key));
}

Task PortalBox::UnlockSequence(size_t which, Handle<BaseAnimalBehaviour> key) {
    Lock& lock = locks.at(which);
    // Both keys may grow up within moments of each other.
    co_await Until([this] { return !unlockSequenceInProgress; });
    unlockSequenceInProgress = lock.isOpen = true;
    if (playingAnimation) {
        for (const BoxAnimationList& clips : animations) ResetAnimations(clips.track);
    }
    Unchain(lock.track);
    playingAnimation = true;
    BaseRoomController::DeactivateUI(true, 1);
    InputManager::DisableInput();

    co_await RunToLock(lock.particles->Position(), key);
    // It turns to the box and settles on the rest that it will go back to, then rejoices over it.
    const TrackEntry rest = key->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right);
    Rejoice(*key, KEY_APPEARS_CLIP);
    key->animController->PlayAnimation(VivletAnimation::FaceHappy01, Playback::Loop, AnimationTrack::Face);
    SoundController::PlaySound(Sounds::AnimalHappy);
    Start(ShowKey());
    co_await Seconds(1);

    const BoxAnimationList& clips = AnimationsOf(lock.track);
    SoundController::PlaySound(Sounds::ToySwingRight, 2);
    lock.particles->SetActive(true);
    anim->PlayAnimation(clips.unlockAnim, lock.track, Playback::Once, UNLOCK_CLIP_CUT);
    anim->AddToPlaySequence(clips.unchainedAnim, lock.track, Playback::Once);
    Rejoice(*key, LOCK_OPENS_CLIP);
    // At ease by the time it is let go, for its behaviour to carry on from.
    key->animController->AddToPlaySequence({std::string(rest.ClipName()), AnimationTrack::Body}, Playback::Loop);
    co_await Seconds(anim->GetAnimationDuration(clips.unlockAnim));

    if (AllLocksUnlocked()) DropMainChain();
    playingAnimation = false;
    ResetIdleAnimCooldown();
    SetFrozen(*key, false);
    CameraMovement::StopFollowingObject(1);
    BaseRoomController::ActivateUI(1);
    co_await Seconds(1);

    InputManager::EnableInput();
    unlockSequenceInProgress = false;
}

Task PortalBox::RunToLock(Vec3 lockPosition, Handle<BaseAnimalBehaviour> key) {
    Vec3 target = lockPosition + STAND_OFF;
    target.y = RoomRestrictions::GetYFromZ(target.z);
    StopOtherMovingAnimals(*key, target);

    const float duration = glm::distance(key->Position(), target) / cameraMoveSpeed;
    CameraMovement::FollowObject(*camTarget, ZOOM, std::max(duration - 0.3f, 0.f), 0.13f, true);
    key->animController->ResetTrack(AnimationTrack::Face);
    key->PlayAnimation(Animations::Run, Playback::Loop,
                       target.x > key->Position().x ? Direction::Right : Direction::Left);
    co_await Tween::Move(key->Owner(), target, duration);
}

Task PortalBox::ShowKey() {
    const Vec3 position = keyPopup->Position();
    const Vec3 scale = keyPopup->LocalScale();
    keyPopup->SetLocalScale(0);
    keyPopup->SetActive(true);
    Instantiate(keyFxPrefab, position, &Owner());
    co_await Tween::Scale(*keyPopup, scale, 1).Ease(Ease::OutBack);

    Tween::MoveY(*keyPopup, position.y + 0.5f, 1).Ease(Ease::InOutSine).PingPong();
    Tween::Scale(*keyPopup, scale + 0.15f, 2).PingPong();
    co_await Seconds(1);

    Tween::CancelAll(*keyPopup);
    co_await Tween::Scale(*keyPopup, 0, 0.6f).Ease(Ease::InBack);
    keyPopup->SetActive(false);
    keyPopup->SetPosition(position);
    keyPopup->SetLocalScale(scale);
}

void PortalBox::DropMainChain() {
    const BoxAnimationList& clips = AnimationsOf(BoxTrack::Main);
    SoundController::PlaySound(Sounds::GiftAppear);
    Unchain(BoxTrack::Main);
    isIdleAnimationEnabled = false;
    anim->PlayAnimation(clips.unlockAnim, BoxTrack::Main, Playback::Once);
    anim->AddToPlaySequence(clips.unchainedAnim, BoxTrack::Main, Playback::Loop);
}

}  // namespace game::inline economy
