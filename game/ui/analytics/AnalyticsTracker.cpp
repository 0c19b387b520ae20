/*
 * Words the game's events and sends them through Track, which TrackEventOnce wraps with a saved
 * flag; page views go to AnalyticsGate directly. The save store also holds running totals: uses of
 * the snow globe, visits to naming, and coins and seconds for each scene. The Register methods add
 * to the scene totals during play. GameplayTimeTracker has them reported as a share of time at
 * quit, which leaves them in place, and as coins per minute at the next start, which deletes them.
 */
#include "game/ui/analytics/AnalyticsTracker.h"

#include "engine/core/Time.h"
#include "game/frame/MainConfig.h"
#include "game/ui/analytics/GameplayTimeTracker.h"
#include "sdk/core/SavedData.h"

namespace game::inline ui {

namespace {

constexpr std::string_view GLOBE_FILLED_KEY = "Snow Globe Filled";
constexpr std::string_view GLOBE_USES_KEY = "SnowGlobeUseCount";

struct State {
    bool trackedAverageSnowGlobeUse = false;
};

// The enumerator's name is part of the saved key, as in CoinsCount_Intro, so renaming a scene
// loses touch with its saved total.
std::string CoinsKey(Scenes scene) {
    return fmt::format("CoinsCount_{}", EnumName(scene));
}

std::string SecondsKey(Scenes scene) {
    return fmt::format("SecondsPlayed_{}", EnumName(scene));
}

// Returns the new total, so that a caller can report it without a second read: 4 saved and 1 added
// gives 5.
int AddTo(std::string_view key, int amount) {
    const int total = SavedData::GetInt(key) + amount;
    SavedData::SetInt(key, total);
    return total;
}

}  // namespace

void AnalyticsTracker::Track(std::string_view category, std::string_view action, std::string_view label, int value) {
    // Without tracking the event is dropped here, yet callers that keep saved counters still
    // update them.
    if (!MainConfig::TRACKING_ENABLED) return;
    AnalyticsGate::TrackEvent({std::string(category), std::string(action), std::string(label), value});
}

void AnalyticsTracker::TrackEventOnce(std::string_view key, std::string_view category, std::string_view action,
                                      std::string_view label, int value) {
    // The prefix keeps these flags apart from other saved values under the same key.
    const std::string flag = fmt::format("tracked {}", key);
    // Tracking is tested here as well as in Track, so that an event that was never sent does not
    // get marked as sent.
    if (!MainConfig::TRACKING_ENABLED || SavedData::HasKey(flag)) return;
    Track(category, action, label, value);
    SavedData::SetInt(flag, 1);
}

void AnalyticsTracker::TrackSceneVisit(std::string_view name) {
    if (!MainConfig::TRACKING_ENABLED) return;
    AnalyticsGate::TrackPageview(name.empty() ? SceneManager::Active().name : std::string(name));
}

void AnalyticsTracker::TrackAdRewarded(std::string_view action, std::string_view label) {
    Track("Rewarded Ads", action, label, SavedData::session_num());
}

void AnalyticsTracker::TrackAdRewardedContinueToPlay(std::string_view scene, int level) {
    Track("Rewarded Ads", "Continue to play", scene, level);
}

void AnalyticsTracker::TrackAdInterstitial(std::string_view action) {
    Track("Interstitial Ads", action);
}

void AnalyticsTracker::TrackAvarageAdCountPerMinigameLevel(std::string_view minigame, int level, int adCount) {
    Track("AverageAdsPerLevel", minigame, fmt::format("Level {}", level), adCount);
}

void AnalyticsTracker::TrackGameUnlockOnce(std::string_view minigame) {
    // The word comes before the name here and after it in TrackActivityBoxesUnlock, so a minigame
    // and a box of the same name keep separate flags.
    TrackEventOnce(fmt::format("Unlocked{}", minigame), "Minigame unlocked", minigame, "Average session",
                   SavedData::session_num());
}

void AnalyticsTracker::TrackCoinsEarned(std::string_view action, int value) {
    Track("CoinsEarned", action, "Average", value);
}

void AnalyticsTracker::TrackCoinsConsumed(Scenes scene, std::string_view source, int count) {
    Track("LevelAverage", EnumName(scene), source, count);
}

void AnalyticsTracker::TrackToy(std::string_view action) {
    Track("Got Toy", action, "Average session", SavedData::session_num());
}

void AnalyticsTracker::TrackCustomHairColoring(std::string_view action, std::string_view label, int value) {
    Track("Hair Coloring", action, label, value);
}

void AnalyticsTracker::TrackPetUnlockTime(UnicornTypes kind) {
    TrackEventOnce(KindKey(kind, "boughtFirstTime"), "Balance", "PetUnlockTime", EnumName(kind),
                   FloorToInt(SavedData::total_play_time()));
}

void AnalyticsTracker::TrackHatchedVivlet(UnicornTypes kind) {
    // The two events need keys of their own: with a shared one, the first would mark the second as
    // sent.
    TrackEventOnce(KindKey(kind, "avg_s"), "Hatched Vivlet", EnumName(kind), "Average session",
                   SavedData::session_num());
    TrackEventOnce(KindKey(kind, "avg_t"), "Hatched Vivlet", EnumName(kind), "Average time",
                   GameplayTimeTracker::TotalPlayTimeMinutes());
}

void AnalyticsTracker::TrackArcadeEntranceInteraction(bool isEntrance, bool byDrag) {
    Track("Arcade Entrance Interaction", isEntrance ? "Entrance" : "Exit", byDrag ? "Dragged" : "Clicked");
}

void AnalyticsTracker::TrackArcadeRoomUnlockedToy(ToyType toy, int count) {
    Track("Arcade Room unlock toy", EnumName(toy), fmt::format("Session {}", SavedData::session_num()), count);
}

void AnalyticsTracker::TrackActivityBoxesUnlock(std::string_view box) {
    TrackEventOnce(fmt::format("{}Unlocked", box), "Activity box", box, "Unlocked");
}

void AnalyticsTracker::TrackActivityBoxOpen(std::string_view box) {
    TrackEventOnce(fmt::format("{}Opened", box), "Activity box", box, "Opened");
}

void AnalyticsTracker::TrackNamingVisit() {
    const int visits = AddTo("NamingVisitedNum", 1);
    Track("Naming", "Average use count", fmt::format("{} times", visits), visits);
}

void AnalyticsTracker::TrackNamingChoose(std::string_view chosenObject, std::string_view rejectedObjectOne,
                                         std::string_view rejectedObjectTwo) {
    // With 1 for the chosen and 0 for the rejected, the average value for a name is how often it
    // wins when offered: chosen once in four offers, it averages 0.25.
    Track("Naming Popularity", chosenObject, "1", 1);
    for (const std::string_view rejected : {rejectedObjectOne, rejectedObjectTwo})
        Track("Naming Popularity", rejected, "0", 0);
}

void AnalyticsTracker::TrackChristmasClothesMachine(int times) {
    Track("Used Christmas clothes machine", fmt::format("Used {} times", times), "Average use count", times);
}

void AnalyticsTracker::TrackSnowGlobeFilled() {
    // Filling is reported once until TrackSnowGlobeUsed clears the mark, so each round of filling
    // and use gives one event.
    if (SavedData::GetInt(GLOBE_FILLED_KEY) == 1) return;
    Track("Snow Globe", "Filled");
    SavedData::SetInt(GLOBE_FILLED_KEY, 1);
}

void AnalyticsTracker::TrackSnowGlobeUsed() {
    Track("Snow Globe", "Used");
    AddTo(GLOBE_USES_KEY, 1);
    SavedData::SetInt(GLOBE_FILLED_KEY, 0);
}

void AnalyticsTracker::TrackPrevSessionAvgSnowGlobeUse() {
    // The exchange lets just the first call in a run through, even if that call then finds nothing
    // to report.
    if (std::exchange(Global<State>().trackedAverageSnowGlobeUse, true)) return;
    const int uses = SavedData::GetInt(GLOBE_USES_KEY);
    if (SavedData::session_num() <= 0 || uses == 0) return;
    // The uses were saved under an earlier session, so session 5 reports them as "Session 4". Call
    // this before the run's first use, which would otherwise be added to the same total.
    Track("Snow Globe", "Average use per session", fmt::format("Session {}", SavedData::session_num() - 1), uses);
    SavedData::SetInt(GLOBE_USES_KEY, 0);
}

void AnalyticsTracker::RegisterCPM(Scenes scene, int coinCount) {
    AddTo(CoinsKey(scene), coinCount);
}

void AnalyticsTracker::RegisterTimeSpentInScene(Scenes scene, int secondsPlayed) {
    AddTo(SecondsKey(scene), secondsPlayed);
}

void AnalyticsTracker::TrackCoinsPerMinuteEachMap() {
    for (const auto& [scene, name] : ENUM_MEMBERS<Scenes>) {
        // This relies on the order of the enumerators: Intro and those before it are passed over,
        // and their totals stay.
        if (scene <= Scenes::Intro) continue;
        const int coins = SavedData::GetInt(CoinsKey(scene));
        const int seconds = SavedData::GetInt(SecondsKey(scene));
        // Coins per minute times 100, to keep two decimals in an integer: 30 coins in 120 seconds
        // give 1500, which is 15 a minute. The floating-point factor also avoids integer division.
        if (coins > 0 && seconds > 0) Track("Balance", "CoinsPerMinute", name, FloorToInt(coins * 6000.0 / seconds));
        // Cleared even when nothing was sent, so that a scene with seconds but no coins does not
        // carry them into the next report.
        SavedData::DeleteKey(CoinsKey(scene));
        SavedData::DeleteKey(SecondsKey(scene));
    }
}

void AnalyticsTracker::TrackEachSceneTimeCountWithMinigames(int unlockedMinigames) {
    const std::string action = fmt::format("TimeSpent {}", unlockedMinigames);
    for (const auto& [scene, name] : ENUM_MEMBERS<Scenes>) {
        const int seconds = SavedData::GetInt(SecondsKey(scene));
        // A whole percentage of the run: 150 seconds out of 600 give 25. Intro is included here,
        // unlike in the coin report.
        if (seconds > 0) Track("Balance", action, name, FloorToInt(seconds / Time::Real() * 100));
    }
}

}  // namespace game::inline ui
