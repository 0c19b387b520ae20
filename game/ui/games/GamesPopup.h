#pragma once

#include "game/frame/Scenes.h"
#include "game/ui/buttons/AnimatableButtonToggle.h"
#include "game/ui/games/GameButton.h"
#include "game/ui/popups/PopupController.h"

namespace game::inline ui {

/// The games menu. Its entries are the `GamesContainerButton`s below it, on two pages; all of it can be asked and
/// told while it is closed.
class GamesPopup final : public PopupController {
public:
    static Scenes SceneOf(GamesList game);
    /// Leaves the room for that game, with no ad.
    static void OnGameClick(GamesList game);

    void Describe(Fields& fields) override;
    void OnActivated() override;

    void UnlockConditionChanged(UnlockCondition condition, bool unlocked);
    /// The picture of the first marked entry; empty if there is none.
    Picture TryGetNotifiedGame();
    /// Turns to that game's page, and flashes its entry.
    void ShowLockedGame(GamesList game);
    /// Puts the tune marker on that game alone.
    void SetTuneOnMinigame(GamesList game);

    void SwitchTabGames() { ShowPage(false); }
    void SwitchTabActivities() { ShowPage(true); }

private:
    /// Initialises them at the first call.
    const std::vector<Handle<GamesContainerButton>>& Entries();
    GamesContainerButton* FirstNotified();
    bool IsActivity(const GamesContainerButton& entry) const { return entry.Owner().IsInside(*activitiesTab); }
    void ShowPage(bool activities);

    Handle<AnimatableButtonToggle> gamesButton, activitiesButton;
    Handle<Object> gamesTab, activitiesTab;

    std::vector<Handle<GamesContainerButton>> games;
};

}  // namespace game::inline ui
