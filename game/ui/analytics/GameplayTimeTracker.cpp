/*
 * Keeps the total play time in Preferences and reports milestones as it grows.
 * TotalPlayTimeSeconds adds the time since its last call and saves, which pausing and quitting
 * also trigger. Tick runs a separate clock, loaded once from that total, to find the milestones.
 * SceneTimeTracker measures one scene from start to destruction and passes the seconds to
 * AnalyticsTracker.
 */
#include "game/ui/analytics/GameplayTimeTracker.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline ui {

namespace {

constexpr std::string_view SAVE_KEYWORD_TIME = "PlayTime";
constexpr std::string_view SAVE_KEYWORD_TRACK = "TimeTrackIndex";
constexpr int TIME_TRACK_THRESHOLD = 300;

struct State {
    int currentPlayTimeSeconds = Preferences::GetInt(SAVE_KEYWORD_TIME);
    /// The game time that has been counted.
    double alreadyAdded = 0;
};

}  // namespace

int GameplayTimeTracker::TotalPlayTimeSeconds() {
    State& state = Global<State>();
    // The exchange moves the mark to the present, so nothing is counted twice: at 100 seconds with
    // 40 counted this adds 60, and a second call at once adds 0.
    state.currentPlayTimeSeconds += FloorToInt(Time::Now() - std::exchange(state.alreadyAdded, Time::Now()));
    Preferences::SetInt(SAVE_KEYWORD_TIME, state.currentPlayTimeSeconds);
    return state.currentPlayTimeSeconds;
}

void GameplayTimeTracker::OnCreated() {
    MonoSingleton::OnCreated();
    updatedTime = Global<State>().currentPlayTimeSeconds;
    timeTrackIndex = Preferences::GetInt(SAVE_KEYWORD_TRACK);
    Owner().KeepAcrossScenes();
}

void GameplayTimeTracker::OnStarted() {
    // The instance outlives its scene, so the check keeps a further copy from reporting again.
    if (IsInstance()) AnalyticsTracker::TrackCoinsPerMinuteEachMap();
}

void GameplayTimeTracker::Tick() {
    updatedTime += Time::Delta();
    // Index 2 waits for more than 600 seconds and reports "10 minutes"; index 0 reports as soon as
    // any time has passed.
    if (updatedTime <= 1.0 * timeTrackIndex * TIME_TRACK_THRESHOLD) return;
    AnalyticsTracker::TrackCustom("Drop rate by time",
                                  fmt::format("{} minutes", timeTrackIndex * (TIME_TRACK_THRESHOLD / 60)));
    Preferences::SetInt(SAVE_KEYWORD_TRACK, ++timeTrackIndex);
}

void GameplayTimeTracker::OnAppPause(bool) {
    TotalPlayTimeSeconds();
}

void GameplayTimeTracker::OnAppQuit() {
    AnalyticsTracker::TrackEachSceneTimeCountWithMinigames(UnlockConditionsManager::UnlockedMinigamesCount());
    TotalPlayTimeSeconds();
}

void SceneTimeTracker::OnStarted() {
    startTime = Time::Now();
}

void SceneTimeTracker::OnDestroyed() {
    // Without a start there is no start time to subtract.
    if (HasStarted()) AnalyticsTracker::RegisterTimeSpentInScene(ActiveScene(), FloorToInt(Time::Now() - startTime));
}

}  // namespace game::inline ui
