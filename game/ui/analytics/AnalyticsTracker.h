#pragma once

#include <string_view>

#include "game/creatures/AnimalData.h"
#include "game/frame/Scenes.h"
#include "game/room/toys/ToyType.h"
#include "sdk/analytics/AnalyticsGate.h"

namespace game::inline ui {

/// The game's one analytics facade. It words each kind of event, remembers in the save store those that are sent only
/// once, and keeps the coins earned and seconds played in each scene for the next launch to report.
class AnalyticsTracker {
public:
    static constexpr int NO_VALUE = AnalyticsEvent::NO_VALUE;

    static void Track(std::string_view category, std::string_view action = {}, std::string_view label = {},
                      int value = NO_VALUE);
    static void TrackCustom(std::string_view category, std::string_view action = {}, std::string_view label = {},
                            int value = NO_VALUE) {
        Track(category, action, label, value);
    }
    /// Sent once for each key, for as long as the save lasts.
    static void TrackEventOnce(std::string_view key, std::string_view category, std::string_view action,
                               std::string_view label = {}, int value = NO_VALUE);
    static void TrackEventFirstTime(std::string_view key, std::string_view action, std::string_view label = {},
                                    int value = NO_VALUE) {
        TrackEventOnce(key, "First Time", action, label, value);
    }
    /// A page view; without a name, of the active scene.
    static void TrackSceneVisit(std::string_view name = {});

    static void TrackAdRewarded(std::string_view action, std::string_view label);
    static void TrackAdRewardedContinueToPlay(std::string_view scene, int level);
    static void TrackAdInterstitial(std::string_view action);
    static void TrackAvarageAdCountPerMinigameLevel(std::string_view minigame, int level, int adCount);
    static void TrackGameUnlockOnce(std::string_view minigame);
    static void TrackCoinsEarned(std::string_view action, int value);
    static void TrackCoinsConsumed(Scenes scene, std::string_view source, int count);
    static void TrackToy(std::string_view action);
    static void TrackCustomHairColoring(std::string_view action, std::string_view label, int value);
    static void TrackPetUnlockTime(UnicornTypes kind);
    static void TrackHatchedVivlet(UnicornTypes kind);
    static void TrackArcadeEntranceInteraction(bool isEntrance, bool byDrag);
    static void TrackArcadeRoomUnlockedToy(ToyType toy, int count);
    static void TrackActivityBoxesUnlock(std::string_view box);
    static void TrackActivityBoxOpen(std::string_view box);
    static void TrackNamingVisit();
    static void TrackNamingChoose(std::string_view chosenObject, std::string_view rejectedObjectOne,
                                  std::string_view rejectedObjectTwo);
    static void TrackChristmasClothesMachine(int times);
    static void TrackSnowGlobeFilled();
    static void TrackSnowGlobeUsed();
    static void TrackPrevSessionAvgSnowGlobeUse();

    static void RegisterCPM(Scenes scene, int coinCount);
    static void RegisterTimeSpentInScene(Scenes scene, int secondsPlayed);
    /// At launch: reports and clears those counters.
    static void TrackCoinsPerMinuteEachMap();
    /// At quit: reports each scene's share of the run.
    static void TrackEachSceneTimeCountWithMinigames(int unlockedMinigames);
};

}  // namespace game::inline ui
