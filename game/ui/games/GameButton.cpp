/*
 * Gives the menu's buttons their click actions: one kind starts a game, perhaps after an animal is
 * chosen, and the other moves the camera to an object. Starting a game means raising `OnPlayGame`;
 * what follows is up to its listeners.
 */
#include "game/ui/games/GameButton.h"

#include "engine/core/Tags.h"
#include "game/economy/picker/UIAnimalSelection.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline ui {

void GameButton::Describe(Fields& fields) {
    GamesContainerButton::Describe(fields);
    fields.Required("game", game);
    fields.Optional("openAnimalSelect", openAnimalSelect);
    fields.Optional("tune", tune);
}

void GameButton::TrySetNotification(bool unlocked) {
    // A game already played gets no notification, and no unlock event either.
    if (unlocked && PlayerDataManager::IsGamePlayed(game)) return;
    GamesContainerButton::TrySetNotification(unlocked);
    if (IsNotified()) AnalyticsTracker::TrackGameUnlockOnce(EnumName(game));
}

void GameButton::OnButtonClick() {
    if (!openAnimalSelect) return PlayGame();
    UIAnimalSelection::OpenOverlay([this] { PlayGame(); });
}

void GameButton::PlayGame() {
    // Set before the event is raised, so that its listeners already find the flag in place.
    if (tune && tune->IsActiveSelf()) TempDataManager::Get().collectingTunesInMinigame = true;
    OnPlayGame.Raise(game);
}

void GameButtonShowObject::Describe(Fields& fields) {
    GamesContainerButton::Describe(fields);
    fields.Required("targetObjectType", targetObjectType);
}

std::optional<Vec3> GameButtonShowObject::TryGetObjectPosition() {
    // Keeps the object once found, and searches again at each call until then. Other target types
    // give no position.
    if (!targetObject && targetObjectType == TargetObjectType::FairyGirl) targetObject = FindWithTag("Fairy");
    return targetObject ? std::optional(targetObject->Position()) : std::nullopt;
}

void GameButtonShowObject::OnButtonClick() {
    // The popup closes even when there is no object to move the camera to.
    PopupsManager::CloseActivePopup();
    if (const auto position = TryGetObjectPosition()) CameraMovement::SetPosition(position->x, true);
}

}  // namespace game::inline ui
