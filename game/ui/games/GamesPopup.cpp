/*
 * Drives the two pages of the games menu and starts the chosen game. Entries finds and initialises
 * the entries on first use, so unlock changes and questions about marks work before the menu was
 * ever opened. OnPlayGame of a game's entry leads to OnGameClick, which records the game as played
 * and then changes the scene.
 */
#include "game/ui/games/GamesPopup.h"

#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline ui {

Scenes GamesPopup::SceneOf(GamesList game) {
    using enum Scenes;
    constexpr std::array<Scenes, ENUM_MEMBERS<GamesList>.size()> IN_ORDER_OF_GAMES{
        Jumper, Drawing, Basketball, Dancing, Portal, DanceFloor, DressUp, HairColoring, Naming, BodyPaint};
    // The value of the game is the index, so value 2 gives Basketball. A new game needs its scene
    // at the same place in the table: one left out at the end still compiles, and yields the scene
    // of value 0. A value beyond the table throws.
    return IN_ORDER_OF_GAMES.at(static_cast<size_t>(game));
}

void GamesPopup::OnGameClick(GamesList game) {
    AnalyticsTracker::TrackEventFirstTime("PlayedGame", "Played Game",
                                          game == GamesList::Drawing ? "Coloring" : EnumName(game));
    PlayerDataManager::SetGameAsPlayed(game);
    SoundController::PlaySound(Sounds::ButtonClick);
    BaseRoomController::ChangeScene(SceneOf(game), false);
}

void GamesPopup::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("gamesButton", gamesButton);
    fields.Required("activitiesButton", activitiesButton);
    fields.Required("gamesTab", gamesTab);
    fields.Required("activitiesTab", activitiesTab);
}

void GamesPopup::OnActivated() {
    PopupController::OnActivated();
    ListenWhileActive(gamesButton->OnClick, [this] { SwitchTabGames(); });
    ListenWhileActive(activitiesButton->OnClick, [this] { SwitchTabActivities(); });

    // With nothing marked, the games page opens. The page is turned by the simulated click, so
    // both listeners have to be in place before it.
    const GamesContainerButton* notified = FirstNotified();
    (notified && IsActivity(*notified) ? activitiesButton : gamesButton)->SimulateClick();
}

void GamesPopup::UnlockConditionChanged(UnlockCondition condition, bool unlocked) {
    for (const auto& entry : Entries()) entry->UnlockConditionChanged(condition, unlocked);
}

Picture GamesPopup::TryGetNotifiedGame() {
    const GamesContainerButton* notified = FirstNotified();
    return notified ? notified->TryGetNotification() : Picture();
}

void GamesPopup::ShowLockedGame(GamesList game) {
    for (GameButton* entry : Owner().GetComponentsInChildren<GameButton>(Search::All)) {
        if (entry->Game() != game) continue;
        // Page and toggles are set directly, as the click listeners work only while the menu is
        // active.
        ShowPage(IsActivity(*entry));
        gamesButton->SetToggleState(!IsActivity(*entry));
        activitiesButton->SetToggleState(IsActivity(*entry));
        return entry->OnClickInactive();
    }
}

void GamesPopup::SetTuneOnMinigame(GamesList game) {
    for (const GameButton* entry : Owner().GetComponentsInChildren<GameButton>(Search::All)) {
        // Switching off matters as much as switching on: it takes the marker from the game that
        // had it before.
        if (entry->Tune()) entry->Tune()->SetActive(entry->Game() == game);
    }
}

const std::vector<Handle<GamesContainerButton>>& GamesPopup::Entries() {
    // A filled list also means that setup is done. Running the loop again would add a second
    // listener to each entry, and one tap would then start its game twice.
    if (!games.empty()) return games;
    for (GamesContainerButton* entry : Owner().GetComponentsInChildren<GamesContainerButton>(Search::All)) {
        games.emplace_back(entry);
        entry->Init();
        if (auto* button = dynamic_cast<GameButton*>(entry)) Listen(button->OnPlayGame, OnGameClick);
    }
    return games;
}

GamesContainerButton* GamesPopup::FirstNotified() {
    for (GamesContainerButton* entry : Entries()) {
        if (entry->IsNotified()) return entry;
    }
    return nullptr;
}

void GamesPopup::ShowPage(bool activities) {
    gamesTab->SetActive(!activities);
    activitiesTab->SetActive(activities);
}

}  // namespace game::inline ui
