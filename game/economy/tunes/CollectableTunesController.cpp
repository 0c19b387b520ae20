/*
 * Runs the tune hunt: tunes sit on the child objects that serve as spots, a tap sends each one to
 * the bar, and the portal's egg is sold for what has been gathered. SpawnTunes starts a hunt with
 * a shower that creates the egg and then the tunes, while Init resumes one and creates both at
 * once. Both rely on the list of uncollected ids in PlayerDataManager, which is read afresh at
 * each use. A tapped tune shortens that list and adds to the wallet; the egg spends from the
 * wallet and ends the hunt by deactivating this object.
 */
#include "game/economy/tunes/CollectableTunesController.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/portal/PortalController.h"
#include "game/economy/portal/PortalData.h"
#include "game/economy/tunes/CollectableTune.h"
#include "game/economy/tunes/LockedEggController.h"
#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/economy/tunes/TunesBar.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {
namespace {

/// The seconds that the camera, and a tune of the shower, would take from wall to wall.
constexpr float CAMERA_PACE = 2;
constexpr float SHOWER_PACE = 5;
constexpr float FLIGHT_TO_BAR_TIME = 0.5f;

}  // namespace

bool CollectableTunesController::IsPortalEggUnlocked() {
    return PlayerDataManager::AnimalExists(PortalData::SpawnEgg());
}

Vec3 CollectableTunesController::LockedEggPos() {
    return AnimalController::GetSpecialSpawnPosition(PortalController::SPECIAL_EGG_POSITION);
}

void CollectableTunesController::Describe(Fields& fields) {
    fields.Required("tuneTemplate", tuneTemplate);
    fields.Required("lockedEggTemplate", lockedEggTemplate);
}

void CollectableTunesController::OnActivated() {
    ListenWhileActive(TunesBar::Instance()->OnBarClick(), [this] { ShowHints(); });
}

// The camera is given back only if the shower still holds it. The exchange clears the flag in the
// same step, so a second deactivation leaves the camera alone.
void CollectableTunesController::OnDeactivated() {
    // The egg may be bought before its shower has come.
    if (std::exchange(holdsCamera, false) && CameraMovement::Instance()) CameraMovement::Instance()->SetEnabled(true);
}

std::vector<int> CollectableTunesController::AvailableTunes() const {
    std::vector<int> ids;
    for (const int id : PlayerDataManager::AvailableTunes()) {
        // An id outside the range would ask for a child that does not exist, and a repeated id
        // would put two tunes on one spot. With three children, the saved ids 2, 5, 2, 0 become 2,
        // 0.
        if (id >= 0 && id < Owner().ChildCount() && std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    return ids;
}

Vec2 CollectableTunesController::GetMinMaxTunes() const {
    std::vector<float> xs;
    for (const int id : AvailableTunes()) xs.push_back(Owner().Child(id).Position().x);
    // The minimum of an empty range is undefined, hence the separate case. Spots at x 3, -4 and 1
    // give (-4, 3).
    return xs.empty() ? Vec2(0) : Vec2(std::ranges::min(xs), std::ranges::max(xs));
}

void CollectableTunesController::Begin() {
    Owner().SetActive(true);
    TunesBar::Instance()->Show(true);
    if (TuneHintsPopupController* const hints = TuneHintsPopupController::Find())
        ListenWhileActive(hints->OnMapHintClick(), [this] { ShowMapHint(); });
}

void CollectableTunesController::Init() {
    if (IsPortalEggUnlocked()) return;
    Begin();
    // With no ids left this loop does nothing, yet the egg still appears, so that it can be bought
    // with tunes already gathered.
    for (const int id : AvailableTunes()) CreateTune(id).EnableAnimations();
    CreateLockedEgg();
}

void CollectableTunesController::SpawnTunes() {
    Begin();
    // While tunes are left, the call starts no new shower and the saved list stays as it is.
    if (!AvailableTunes().empty()) return;
    std::vector<int> ids(Owner().ChildCount());
    std::iota(ids.begin(), ids.end(), 0);
    // Saved before the shower starts, so that Init finds every tune if the player leaves midway.
    // Four children give the ids 0, 1, 2, 3.
    PlayerDataManager::SetAvailableTunes(std::move(ids));
    BaseRoomController::ExtendRoomWidth();
    Start(Shower());
}

Task CollectableTunesController::Shower() {
    const Handle<CameraMovement> camera = CameraMovement::Instance();
    co_await camera->GlideTo(LockedEggPos().x, CAMERA_PACE);
    // The camera stays disabled while the egg appears. The flag marks that stretch for
    // OnDeactivated.
    camera->SetEnabled(false);
    holdsCamera = true;
    co_await Seconds(0.25f);
    // The egg must exist before either of its effects is shown, as both calls go through this
    // handle.
    CreateLockedEgg();
    lockedEgg->ShowAppearEffects();
    co_await Seconds(2);

    TunesBar::Instance()->UpdateCount();
    lockedEgg->ShowSpawnStarsEffects();
    camera->SetEnabled(true);
    holdsCamera = false;
    SoundController::PlaySound(Sounds::EggHatch);

    const float roomWidth = BaseRoomController::RoomWidthLeft() + BaseRoomController::RoomWidthRight();
    const Vec3 egg = LockedEggPos() + Vec3(0, 1.7f, 0);
    for (const int id : AvailableTunes()) {
        CollectableTune& tune = CreateTune(id);
        const Vec3 spot = tune.Owner().Position();
        // The tune starts at the egg in x and y but keeps the depth of its spot, which was read
        // before the move.
        tune.Owner().SetPosition({egg.x, egg.y, spot.z});
        // The time is in proportion to the distance: in a room 20 wide, a spot 4 away is reached
        // in 4 / 20 * 5 = 1 second.
        Tween::Move(tune.Owner(), spot, glm::distance(spot, egg) / roomWidth * SHOWER_PACE)
            .Ease(Ease::OutSine)
            .OnComplete([&tune] { tune.EnableAnimations(); });
    }
}

void CollectableTunesController::CreateLockedEgg() {
    lockedEgg =
        Instantiate<LockedEggController>(lockedEggTemplate, LockedEggPos(), BaseRoomController::GameParent().Get());
    // The tag shows the same price that OnEggTouch charges.
    lockedEgg->SetStars(PortalData::Get().tunesPrice);
    Listen(lockedEgg->OnTouched, [this] { OnEggTouch(); });
}

CollectableTune& CollectableTunesController::CreateTune(int id) {
    // The tune hangs under the child whose number is its id. The tap handler captures that id to
    // strike it from the saved list.
    auto& tune = Instantiate<CollectableTune>(tuneTemplate, &Owner().Child(id));
    Listen(tune.OnTouched, [this, &tune, id] { Start(FlyToBar(tune, id)); });
    return tune;
}

Task CollectableTunesController::FlyToBar(Handle<CollectableTune> tune, int id) {
    // It counts at once, so that leaving the room while it flies loses nothing.
    std::vector<int> remaining = AvailableTunes();
    std::erase(remaining, id);
    PlayerDataManager::SetAvailableTunes(std::move(remaining));
    PlayerDataManager::AddTunes(1);
    AnalyticsTracker::Track("Portal", "Tune Collected", "Main Room", id);

    const Handle<TunesBar> bar = TunesBar::Instance();
    bar->SetInteractable(false);
    // Several tunes may fly at once, and the bar takes clicks again when the last has arrived.
    // With two in flight, the first brings the count to 1 and leaves the bar off, the second
    // brings it to 0.
    ++tunesInFlight;
    // The icon's position is in screen units, so it is converted to the world in which the tune
    // moves.
    const Vec2 icon = BaseRoomController::GameCamera()->ScreenToWorld(bar->IconScreenPosition());
    // The shrinking is not awaited: it runs beside the move and lasts just as long.
    Tween::Scale(tune->Owner(), 0, FLIGHT_TO_BAR_TIME).Ease(Ease::InQuint);
    co_await Tween::Move(tune->Owner(), Vec3(icon, tune->Owner().Position().z), FLIGHT_TO_BAR_TIME);
    // Pulse also refreshes the number, which so far may lag behind the wallet.
    co_await bar->Pulse();
    bar->SetInteractable(--tunesInFlight == 0);
    tune->Owner().Destroy();
}

void CollectableTunesController::ShowHints() const {
    SoundController::PlaySound(Sounds::ButtonClick);
    TuneHintsPopupController::Offer(!AvailableTunes().empty());
}

void CollectableTunesController::ShowMapHint() const {
    if (const std::vector<int> ids = AvailableTunes(); !ids.empty())
        CameraMovement::Instance()->MoveCameraTo(Owner().Child(Random::Pick(ids)).Position().x, CAMERA_PACE);
    PopupsManager::CloseActivePopup();
}

void CollectableTunesController::OnEggTouch() {
    TunesBar& bar = *TunesBar::Instance();
    // The unlocked test comes first, so that an egg already bought is not paid for again. TryBuy
    // takes nothing when it fails, and the player gets the hints instead.
    if (IsPortalEggUnlocked() || !bar.TryBuy(PortalData::Get().tunesPrice)) {
        ShowHints();
        return bar.Flash();
    }
    PortalController::UnlockPortalEgg();
    bar.Hide(true);
    lockedEgg->Owner().Destroy();
    // Deactivating comes last and leads to OnDeactivated, which frees a camera that the shower
    // still holds.
    Owner().SetActive(false);
}

}  // namespace game::inline economy
