#pragma once

#include "game/frame/Singleton.h"

namespace game::inline ui {

/// Counts play time across launches, in the preferences, and marks every five minutes of it with an event.
class GameplayTimeTracker final : public MonoSingleton<GameplayTimeTracker> {
public:
    /// Brings the count up to date and stores it.
    static int TotalPlayTimeSeconds();
    static int TotalPlayTimeMinutes() { return TotalPlayTimeSeconds() / 60; }

    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    double updatedTime = 0;
    int timeTrackIndex = 0;
};

/// Adds the time that it lived to its scene's seconds.
class SceneTimeTracker final : public Component {
public:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    double startTime = 0;
};

}  // namespace game::inline ui
