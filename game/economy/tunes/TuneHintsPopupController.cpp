/*
 * Points the player to more tunes, in minigames or in the room. Offer shows the popup, draws games
 * if none are set, and keeps the draw in TempDataManager, so that it outlasts the popup. A click
 * on a game's button leaves a flag there as well and then starts the game.
 */
#include "game/economy/tunes/TuneHintsPopupController.h"

#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/utils/RandomHelper.h"
#include "game/ui/games/GamesPopup.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {
namespace {

constexpr size_t GAMES_ON_OFFER = 2;
/// The colouring pictures that hide a tune for as long as they are locked.
constexpr int FIRST_TUNE_PICTURE = 2, LAST_TUNE_PICTURE = 9;

// Drawing drops out once all the pictures from 2 to 9 are unlocked; every other game passes.
bool HasTuneToGive(GamesList game) {
    if (game != GamesList::Drawing) return true;
    for (int picture = FIRST_TUNE_PICTURE; picture <= LAST_TUNE_PICTURE; ++picture) {
        if (PlayerDataManager::GetPictureLock(picture)) return true;
    }
    return false;
}

void LoadMinigame(GamesList game) {
    TempDataManager::Get().collectingTunesInMinigame = true;
    GamesPopup::OnGameClick(game);
}

}  // namespace

TuneHintsPopupController* TuneHintsPopupController::Find() {
    return PopupsManager::TryGetPopupOfType<TuneHintsPopupController>(Popups::TuneHints);
}

void TuneHintsPopupController::Offer(bool tunesInRoom) {
    auto* const popup = PopupsManager::TryShowPopup<TuneHintsPopupController>(Popups::TuneHints);
    if (!popup) return;
    TempDataManager& run = TempDataManager::Get();
    // A draw that is already set is used again, so reopening the popup does not change the games.
    if (!run.areTuneGamesSet) run.SetTuneGames(popup->GetRandomTuneMinigames());

    // This is a copy, so cutting it leaves the stored draw whole: of two games, only the first
    // shows while tunes are in the room, and both show afterwards.
    std::vector<GamesList> games = run.tuneGames;
    // The size test also keeps resize from growing an empty list by a default game.
    if (tunesInRoom && games.size() > 1) games.resize(1);
    popup->SetMinigames(games);
    popup->mapButton->Owner().SetActive(tunesInRoom);
}

void TuneHintsPopupController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("mapButton", mapButton);
    fields.Required("gameButtons", gameButtons);
}

void TuneHintsPopupController::OnActivated() {
    PopupController::OnActivated();
    for (const auto& [game, button] : gameButtons) ListenWhileActive(button->OnClick, [game] { LoadMinigame(game); });
}

std::vector<GamesList> TuneHintsPopupController::GetRandomTuneMinigames() const {
    std::vector<GamesList> games;
    for (const auto& [game, button] : gameButtons) {
        if (HasTuneToGive(game)) games.push_back(game);
    }
    return RandomHelper::GetReorderedList(std::move(games), GAMES_ON_OFFER);
}

void TuneHintsPopupController::SetMinigames(const std::vector<GamesList>& games) {
    // Buttons of games not in the list are switched off too, so nothing of an earlier offer
    // remains.
    for (const auto& [game, button] : gameButtons) button->Owner().SetActive(std::ranges::count(games, game) > 0);
}

}  // namespace game::inline economy
