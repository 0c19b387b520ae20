#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// Counts seconds of play up to a target. With `loadSaveOnInit` it is saved whenever it may be about to go, and with
/// `countOffline` the time since then counts too.
class GenericTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;
    void OnDeactivated() override { TrySaveValues(); }
    void OnDestroyed() override { TrySaveValues(); }
    void OnAppPause(bool) override { TrySaveValues(); }
    void OnAppQuit() override { TrySaveValues(); }

    /// The callback replaces every listener of `OnTimerEnd`. A timer that saves ignores `startAt`.
    void Initialize(std::function<void()> callback, int seconds, float startAt = 0);
    virtual void Begin();
    void Pause() { isRunning = false; }
    virtual void Reset(bool startOver);
    /// A running timer then ends in its next frame.
    void SetCompleted() { currentTime = static_cast<float>(targetTime); }
    virtual void End();

    bool IsRunning() const { return isRunning; }
    int TargetTime() const { return targetTime; }
    float CurrentTime() const { return currentTime; }
    int TimeLeftSeconds() const;

    void TrySaveValues() const;

    Event<> OnTimerEnd;

protected:
    /// Called in every frame while it runs.
    virtual void UpdateCurrentTime();

private:
    float LoadTime() const;
    Vec3 InitScale();

    bool loadSaveOnInit = false;
    bool countOffline = false;
    bool hideOnComplete = false;
    std::string saveKeyPrefix;

    float currentTime = 0;
    int targetTime = 0;
    bool isRunning = false;
    bool isInitialized = false;
    std::optional<Vec3> initScale;
};

}  // namespace game::inline ui
