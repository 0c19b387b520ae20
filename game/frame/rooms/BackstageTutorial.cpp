/*
 * Plays the arcade room's tutorial as one coroutine, from the visitor's entrance to the hand-over
 * to free play. For each of two wishes, Sequence shows the wanted kind in the visitor's bubble and
 * lets GrantWish wait for the shop to open and the right button to be tapped, with a looping hand
 * hint alongside. Functions that report through callbacks are made awaitable by CalledBack. The
 * visitor has to be the first entry in tutorialVivlets, since the later steps find it there, and
 * EndTutorial comes last because it destroys the owner.
 */
#include "game/frame/rooms/BackstageTutorial.h"

#include "engine/core/Log.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/ui/hints/HintHand.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

constexpr float MUSIC_DUCKING = -0.5f;
constexpr float WHOLE_ROOM = 100;

constexpr float VISITOR_PACE = 4;
constexpr float FRIEND_DISTANCE = 4.5f;
constexpr float DANCE_TIME = 1.5f;

constexpr Vec2 HAND_OFFSET{2, -2};
constexpr Vec2 HAND_PIVOT{0.2f, 0.85f};

/// Waits until `begin` calls the callback that it is given.
Wait CalledBack(const std::function<void(std::function<void()>)>& begin) {
    // The flag is shared because both the callback and the wait outlive this call. A callback that
    // comes at once is not missed, but one that never comes leaves the wait without an end.
    const auto called = std::make_shared<bool>(false);
    begin([called] { *called = true; });
    return Until([called] { return *called; });
}

}  // namespace

void BackstageTutorial::Describe(Fields& fields) {
    fields.Required("exit", exit);
    fields.Required("hintHand", hintHand);
    fields.Required("animalMoveTarget1", animalMoveTarget1);
    fields.Required("hintHandInitSpawn", hintHandInitSpawn);
    fields.Required("hintHandTargetShop", hintHandTargetShop);
    fields.Optional("step1WaitTime", step1WaitTime);
    fields.Optional("testModeOn", testModeOn);
}

std::optional<BackstageTutorial::Wishes> BackstageTutorial::ChooseWishes(UnicornTypes visitor) const {
    using enum UnicornTypes;
    // Test mode skips the check of which adults the player has.
    if (testModeOn) return Wishes{SmallBlue, SmallChonky};

    Wishes wishes = visitor == SmallBlue ? Wishes{SmallChonky, TallEmo} : Wishes{SmallBlue, SmallChonky};
    const std::vector<UnicornTypes> adults = PlayerDataManager::GetAdultUnicorns(false);
    const UnicornTypes key = KindCatalogue::ArcadeKey();
    // Looks at the wishes by reference, so a replacement made for the first wish is already ruled
    // out when the second is searched for. With SmallBlue and SmallChonky wished for but only
    // SmallChonky and TallEmo owned, the first becomes TallEmo, unless that is the arcade key, and
    // the second stays.
    const auto isSpare = [&](UnicornTypes kind) { return kind != key && kind != wishes[0] && kind != wishes[1]; };
    for (UnicornTypes& wish : wishes) {
        if (std::ranges::count(adults, wish) > 0) continue;
        const auto spare = std::ranges::find_if(adults, isSpare);
        if (spare == adults.end()) {
            Log::Error("No available vivlets to start tutorial. Maybe try enabling test mode?");
            return std::nullopt;
        }
        wish = *spare;
    }
    return wishes;
}

void BackstageTutorial::BeginTutorial(UnicornTypes visitor, Wishes wishes, std::function<void()> onComplete) {
    // Subscribed before the sequence starts, so that the callback is in place when EndTutorial
    // raises the event.
    AddTutorialEndCallback(std::move(onComplete));
    MusicController::ChangeMusicVolume(Owner(), MUSIC_DUCKING, 0, WHOLE_ROOM);
    exit->tutorialEnabled = true;
    PopupsManager::Shop()->RefreshShop();
    PopupsManager::Shop()->SetTutorialMode(true);
    Start(Sequence(visitor, wishes));
}

void BackstageTutorial::AddTutorialEndCallback(std::function<void()> callback) {
    OnComplete.Subscribe(std::move(callback)).Detach();
}

Task BackstageTutorial::Sequence(UnicornTypes visitor, Wishes wishes) {
    co_await BringInVisitor(visitor);
    ShowWish(wishes[0]);
    Visitor().PlayAnimation(Animations::Idle, Playback::Loop);
    co_await Seconds(step1WaitTime);
    // The sides -1 and 1 put the friends 4.5 to the left and right of the visitor along x, so they
    // do not land on each other.
    co_await GrantWish(wishes[0], -1);

    CameraMovement::FollowObject(exit->ZoomTransform(), 1.1f, 2, 0.13f, false);
    Visitor().PlayAnimation(Animations::Surprise, Playback::Once);
    Visitor().QueueAnimation(Animations::Idle, Playback::Loop);
    ShowWish(wishes[1]);
    co_await GrantWish(wishes[1], 1);

    Visitor().PlayAnimation(Animations::Neutral, Playback::Loop);
    // The list holds the visitor too, so all three dance. Playing once replaces the endless dance
    // that the friends began when they were summoned.
    for (const auto& dancer : tutorialVivlets) dancer->PlayAnimation(Animations::Dance, Playback::Once);
    co_await Seconds(DANCE_TIME);
    // Ends the manual control that SummonFriend took, so the friends are released before free play
    // begins.
    for (const auto& dancer : tutorialVivlets) dancer->EndManualControl();
    co_await Seconds(0.5f);

    CameraMovement::StopFollowingObject(1);
    EndTutorial();
}

Task BackstageTutorial::BringInVisitor(UnicornTypes kind) {
    // Added before anything else, because Visitor reads the front of this list.
    tutorialVivlets.emplace_back(AnimalController::SpawnAdult(exit->AnimalSpawnPos(), kind, true, false));
    co_await exit->ShowVivletEntering(Visitor(), ArcadeRoomExit::Arrival::First);
    co_await CalledBack([this](auto onArrival) {
        Visitor().ForceMoveToTargetNoPhysics(animalMoveTarget1->Position(), onArrival, VISITOR_PACE);
    });
    // Turned on only after the walk to the target, which is made without physics.
    Visitor().sphereCollider->SetEnabled(true);
}

void BackstageTutorial::ShowWish(UnicornTypes kind) const {
    PopupsManager::Shop()->SetTutorialVivlet(kind);
    Visitor().mindBubble->ShowCustom(PopupsManager::Shop()->GetAnimalThumbnail(kind));
}

Task BackstageTutorial::GrantWish(UnicornTypes kind, float side) {
    const Handle<ShopPopup> shop = PopupsManager::Shop();
    BaseRoomController::ActivateUI(0);
    // The hint loops without end, so it has to be stopped by hand once the shop is open. The hand
    // is then hidden separately, as the stop can come in the middle of a gesture.
    TaskHandle hint = Start(PointAtShop());
    co_await Until([shop] { return shop->Owner().IsActive(); });
    hint.Stop();
    hintHand->Disappear(0);
    Visitor().mindBubble->Hide();

    hint = Start(PointAtButton(kind));
    // Waits for a tap on this kind's button; the friend is summoned only after that.
    co_await CalledBack([=](auto onTap) { shop->SetTutorialVivletCallback(kind, onTap); });
    hint.Stop();
    hintHand->Disappear(0);
    // The button that it pointed at may not last.
    hintHand->Owner().SetParent(hintHandInitSpawn.Get(), Keep::Local);

    SummonFriend(kind, Visitor().Position() + Vec3(side * FRIEND_DISTANCE, 0, 0));
    PopupsManager::CloseActivePopup();
}

Task BackstageTutorial::PointAtShop() {
    for (;;) {
        co_await CalledBack(
            [this](auto done) { hintHand->ShowHintSlide(*hintHandInitSpawn, *hintHandTargetShop, 1, done); });
        // Taps where the slide has left the hand, so this has to follow the slide.
        co_await CalledBack([this](auto done) { hintHand->ShowHintTapping(hintHand->Owner().Position(), 3, done); });
        hintHand->Disappear(0);
        co_await Seconds(1);
    }
}

Task BackstageTutorial::PointAtButton(UnicornTypes kind) {
    // Looked up once, when the task starts, which is why GrantWish starts it only after the shop
    // has become active.
    const Handle<Object> button = PopupsManager::Shop()->GetVivletTransform(kind);
    for (;;)
        co_await CalledBack([&](auto done) { hintHand->ShowHintTapping(*button, 2, done, HAND_OFFSET, HAND_PIVOT); });
}

void BackstageTutorial::SummonFriend(UnicornTypes kind, Vec3 place) {
    BaseAnimalBehaviour& summoned = *AnimalController::SpawnAdult(place, kind, true, true);
    Instantiate(BaseRoomController::TemplateStarExplode(), summoned.Position());
    // Held until Sequence lets go of all the dancers, so that an early friend keeps dancing while
    // the second wish is granted.
    summoned.TakeManualControl();
    summoned.PlayAnimation(Animations::Dance, Playback::Loop);
    tutorialVivlets.emplace_back(summoned);
}

BaseAnimalBehaviour& BackstageTutorial::Visitor() const {
    // Valid only once BringInVisitor has added the visitor; the front of an empty list is
    // undefined.
    return *tutorialVivlets.front();
}

void BackstageTutorial::EndTutorial() {
    MusicController::ResetMusicVolume(Owner());
    exit->tutorialEnabled = false;
    // Runs the room's callback, which records the visit and brings back the fairy, and then drops
    // the subscribers so that they cannot be called again.
    OnComplete.Raise();
    OnComplete.Clear();
    AnimalController::SpawnAnimal(KindCatalogue::KindFrom(UnicornUnlockType::ArcadeRoom), true,
                                  AnimalController::PRESENT_SLOT, true);

    const auto hud = BaseRoomController::UiManager();
    hud->SetDraggablesVisibility(true);
    PopupsManager::Shop()->SetTutorialMode(false);
    hud->DisableTutorialMode();
    BaseRoomController::ExtendRoomWidth();
    // Last, because the steps above still use this object and its owner.
    Owner().Destroy();
}

}  // namespace game::inline frame
