/*
 * Opens the arcade room, either with the first visit's tutorial or as a regular visit, and decides
 * what happens to a creature that is dropped there. OnStarted tries the tutorial when it is due
 * and falls back to the regular visit if it cannot be cast. The two paths set up the fairy at
 * different times: at once on a regular visit, but only at the end of the tutorial on a first one.
 */
#include "game/frame/rooms/BackstageRoomController.h"

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/creatures/meetings/CharacterInteractionManager.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/BackstageTutorial.h"
#include "game/frame/rooms/RoomEntrance.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/room/arcade/ArcadeRoomToysController.h"
#include "game/room/arcade/ArcadeUnlockableToy.h"
#include "game/room/arcade/doors/ArcadeRoomExit.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

constexpr std::string_view FIRST_TIME_KEY = "BackstageVisited";

}  // namespace

Handle<BackstageRoomController> BackstageRoomController::Instance() {
    return dynamic_cast<BackstageRoomController*>(BaseRoomController::Instance().Get());
}

bool BackstageRoomController::IsRoomVisited() {
    return SavedData::GetInt(FIRST_TIME_KEY) == 1;
}

void BackstageRoomController::Describe(Fields& fields) {
    BaseRoomController::Describe(fields);
    fields.Required("toysController", toysController);
    fields.Required("exit", exit);
    fields.Required("backstageTutorial", backstageTutorial);
    fields.Required("fairy", fairy);
}

void BackstageRoomController::OnStarted() {
    BaseRoomController::OnStarted();
    AnalyticsTracker::TrackSceneVisit();
    toysController->Initialize();
    AdjustRoomWidth();

    const bool tutorialIsDue = IsFirstTimeVisit() || backstageTutorial->testModeOn;
    // The tutorial is attempted only when it is due, and a false answer from it still leads to a
    // regular visit, so one of the two is begun.
    if (!tutorialIsDue || !TryBeginFirstVisit()) BeginRegularVisit();
    EnvironmentEffectController::Init();
}

Vec2 BackstageRoomController::GetRoomWidth() {
    // Measured on the first call and then kept, so walls that move later do not change it. The
    // left wall's x is stored as a distance: walls at -6 and 8 give (6, 8).
    if (!roomWidth) roomWidth = Vec2(std::abs(GetLeftWallPos().x), GetRightWallPos().x);
    return *roomWidth;
}

std::vector<Vec3> BackstageRoomController::GetPlacesKeptClear() const {
    std::vector<Vec3> places = BaseRoomController::GetPlacesKeptClear();
    places.push_back(exit->LandingPos());
    return places;
}

bool BackstageRoomController::TryBeginFirstVisit() {
    const auto selected = RoomEntrance::TryGetSelectedAnimal();
    const UnicornTypes visitor = selected ? selected->selectedUnicornType : UnicornTypes::SmallBlue;
    const auto wishes = backstageTutorial->ChooseWishes(visitor);
    // Everything below changes the room, so this way out has to stay above it: the caller goes on
    // to set up a regular visit.
    if (!wishes) return false;

    MusicController::PlaySoundtrack(Track::ArcadeRoom, true);
    DeactivateUI(true, 0);
    uiManager->SetDraggablesVisibility(false);
    uiManager->EnableTutorialMode();
    // The fairy stays out of the scene during the tutorial and is initialized by the callback
    // below, after being made active again.
    fairy->Owner().SetActive(false);
    backstageTutorial->BeginTutorial(visitor, *wishes, [this] {
        // Written at the end and not at the start, so a tutorial that is left halfway is due again
        // on the next visit.
        SavedData::SetInt(FIRST_TIME_KEY, 1);
        fairy->Owner().SetActive(true);
        fairy->Initialize(false);
    });
    return true;
}

void BackstageRoomController::OnAnimalRelease(BaseAnimalBehaviour& animal, const OrvaTouch&) {
    const Object* const target = GetCollisionObject(animal.Position());
    if (!target) return;

    // The first case that fits wins. A locked door does not count as one, so the drop goes on to
    // the tests below.
    if (auto* const door = target->GetComponentInParent<RoomEntrance>(); door && door->IsUnlocked()) {
        door->BeginTransition(animal);
        AnalyticsTracker::TrackArcadeEntranceInteraction(false, true);
    } else if (target->IsInside(fairy->Owner())) {
        CharacterInteractionManager::TryInteract(*fairy, animal);
    } else if (auto* const toy = target->GetComponentInParent<ToyBase>()) {
        toy->EquipToy(&animal);
    } else if (auto* const machine = target->GetComponentInParent<ArcadeUnlockableToy>()) {
        // A locked machine's price stands in front of it, and is no seat: a creature dropped there offers to buy it.
        machine->NotifyDraggedOver();
    }
}

void BackstageRoomController::BeginRegularVisit() {
    fairy->Initialize(false);
    const auto selected = RoomEntrance::TryGetSelectedAnimal();
    // A creature walks in only when the player comes from the main room. After an activity,
    // lastRoom names that activity, and nobody enters through the exit.
    if (selected && TempDataManager::Get().lastRoom == Scenes::Room) {
        auto& visitor = *AnimalController::SpawnAdult(Vec3(0), selected->selectedUnicornType, true, false);
        exit->ShowVivletEntering(visitor, ArcadeRoomExit::Arrival::Regular);
    }
    AnimalController::Instance()->Initialize();
    ActivateMilkBottleUI();
    // The saved places are where each stood last, most often in the wider main room: those beyond these walls come in.
    AnimalController::BringInsideApart(GetLeftWallPos(), GetRightWallPos());
    // The selection was needed above for the entering creature; it is dropped now so that it is
    // not taken for a new visitor later.
    AnimalSelection::ClearSelectedAnimal();
    MusicController::PlaySoundtrack(Track::ArcadeRoom);
}

}  // namespace game::inline frame
