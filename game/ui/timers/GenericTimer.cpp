/*
 * Adds up frame time while running and, once the count reaches the target, stops, raises
 * OnTimerEnd and drops its saved progress. Initialize has to come before Begin, since it sets the
 * target and either loads or sets the starting count. TrySaveValues writes the elapsed seconds and
 * the wall-clock time, from which LoadTime works out where to resume. Derived timers hook in
 * through UpdateCurrentTime, which Tick calls before testing the target.
 */
#include "game/ui/timers/GenericTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "sdk/core/SavedData.h"

namespace game::inline ui {

namespace {

constexpr const char* SAVE_KEY_SECONDS = "Generic_Timer_Seconds";
constexpr const char* SAVE_KEY_DATE = "Generic_Timer_Date";
constexpr std::string_view DATE_PATTERN = "MM/dd/yyyy HH:mm:ss";

}  // namespace

void GenericTimer::Describe(Fields& fields) {
    fields.Optional("loadSaveOnInit", loadSaveOnInit);
    fields.Optional("countOffline", countOffline);
    fields.Optional("hideOnComplete", hideOnComplete);
    fields.Optional("saveKeyPrefix", saveKeyPrefix);
}

void GenericTimer::OnCreated() {
    InitScale();
}

void GenericTimer::Tick() {
    if (!isRunning) return;
    UpdateCurrentTime();
    if (currentTime >= static_cast<float>(targetTime)) End();
}

void GenericTimer::Initialize(std::function<void()> callback, int seconds, float startAt) {
    OnTimerEnd.Clear();
    if (callback) OnTimerEnd.Subscribe(std::move(callback)).Detach();
    targetTime = seconds;
    currentTime = loadSaveOnInit ? LoadTime() : startAt;
    isInitialized = true;
}

void GenericTimer::Begin() {
    isRunning = true;
    // The scale may be zero after an End that hid the timer, so the remembered one is put back.
    Owner().SetLocalScale(InitScale());
}

void GenericTimer::Reset(bool startOver) {
    currentTime = 0;
    isRunning = startOver;
    Owner().SetLocalScale(InitScale());
}

void GenericTimer::End() {
    if (targetTime == 0) Log::Error("Timer target value is set to 0. Initialize the timer first");
    // Cleared before the event goes out, so a listener that calls Begin leaves the timer running.
    isRunning = false;
    OnTimerEnd.Raise();
    SavedData::DeleteKey(saveKeyPrefix + SAVE_KEY_SECONDS);
    SavedData::DeleteKey(saveKeyPrefix + SAVE_KEY_DATE);
    if (hideOnComplete) Owner().SetLocalScale(0);
}

int GenericTimer::TimeLeftSeconds() const {
    return static_cast<int>(std::max(0.f, static_cast<float>(targetTime) - currentTime));
}

void GenericTimer::TrySaveValues() const {
    if (!isInitialized || !loadSaveOnInit) return;
    SavedData::SetInt(saveKeyPrefix + SAVE_KEY_SECONDS, static_cast<int>(currentTime));
    SavedData::SetString(saveKeyPrefix + SAVE_KEY_DATE, WallClock::Now().Format(DATE_PATTERN));
}

void GenericTimer::UpdateCurrentTime() {
    currentTime += Time::Delta();
}

float GenericTimer::LoadTime() const {
    const double saved = SavedData::GetInt(saveKeyPrefix + SAVE_KEY_SECONDS);
    const auto savedAt = DateTime::ParseExact(SavedData::GetString(saveKeyPrefix + SAVE_KEY_DATE), DATE_PATTERN);
    const double away = countOffline && savedAt ? (WallClock::Now() - *savedAt).TotalSeconds() : 0;
    // Time away is held between 0 and the target, so a clock set back takes nothing off. With 30 s
    // saved, a target of 60 and 100 s away, this gives 90, and the first Tick once running ends
    // the timer.
    return static_cast<float>(saved + std::floor(Clamp(away, 0, targetTime)));
}

Vec3 GenericTimer::InitScale() {
    if (!initScale) initScale = Owner().LocalScale();
    return *initScale;
}

}  // namespace game::inline ui
