#pragma once

#include <vector>

#include "game/creatures/AnimalData.h"
#include "game/frame/Scenes.h"
#include "game/minigames/GamesList.h"

namespace game::inline frame {

/// What one scene leaves for the next. It lives for one run and is never saved: `TempDataManager::Get().lastRoom`.
struct TempDataManager {
    static TempDataManager& Get() { return Global<TempDataManager>(); }

    void SetTuneGames(std::vector<GamesList> games) {
        tuneGames = std::move(games);
        areTuneGamesSet = true;
    }

    /// The room last left or, just after the return from an activity, that activity.
    Scenes lastRoom = Scenes::Room;
    /// The index of a picture that was just finished, or -1.
    int newPainting = -1;
    UnicornTypes selectedAnimalForJumper = UnicornTypes::SmallBlue;
    bool newBoombox = false;
    bool firstTimeUsingHammerToy = true;
    /// The jumper has ended inside the portal, which should now cool down.
    bool closePortal = false;
    /// The game being entered is played for a tune.
    bool collectingTunesInMinigame = false;
    /// Whether `tuneGames` are the games on offer for the next tune.
    bool areTuneGamesSet = false;
    std::vector<GamesList> tuneGames;
};

}  // namespace game::inline frame
