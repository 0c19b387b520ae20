/*
 * Holds the user's four settings, each as two bits in one saved number. A controller reads its
 * number when it is built; `SetFlag` changes and saves a bit, and `SetEnabled` and `SetValue`
 * raise the event if it did.
 */
#include "sdk/core/IndicatorManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline core {
namespace {

struct State {
    IndicatorController music{IndicatorType::Music};
    IndicatorController sounds{IndicatorType::Sounds};
    // Starts as 2, on but not offered, where the others start as 3.
    IndicatorController vibration{IndicatorType::Vibration, IndicatorController::value};
    IndicatorController notifications{IndicatorType::Notifications};
};

}  // namespace

IndicatorController::IndicatorController(IndicatorType type, int defaultState)
    : savedDataKey(std::string(INDICATOR_SAVE_PREFIX).append(EnumName(type))),
      state(SavedData::GetInt(savedDataKey, defaultState)) {}

void IndicatorController::SetEnabled(bool on) {
    if (SetFlag(enabled, on)) OnEnabledChanged.Raise(on);
}

void IndicatorController::SetValue(bool on) {
    if (SetFlag(value, on)) OnValueChanged.Raise(on);
}

bool IndicatorController::SetFlag(IndicatorSaveFlags flag, bool on) {
    if (static_cast<bool>(state & flag) == on) return false;
    // The check above makes this flip right: switching `value` off turns 3 into 1, and a repeat
    // returns before it.
    state ^= flag;
    SavedData::SetInt(savedDataKey, state);
    return true;
}

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    State& state = Global<State>();
    switch (type) {
        case IndicatorType::Music: return state.music;
        case IndicatorType::Sounds: return state.sounds;
        case IndicatorType::Vibration: return state.vibration;
        case IndicatorType::Notifications: return state.notifications;
    }
    throw std::out_of_range("Indicator not added to list");
}

}  // namespace sdk::inline core
