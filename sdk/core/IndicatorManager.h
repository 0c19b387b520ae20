#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// The user's settings. The member names are part of save keys.
enum class IndicatorType { Music, Sounds, Vibration, Notifications };
BOOST_DESCRIBE_ENUM(IndicatorType, Music, Sounds, Vibration, Notifications)

/// One setting: whether it is offered (`Enabled`) and whether it is on (`Value`), saved at every change.
class IndicatorController {
public:
    enum IndicatorSaveFlags { enabled = 1, value = 2 };
    static constexpr int DEFAULT_STATE = enabled | value;
    static constexpr std::string_view INDICATOR_SAVE_PREFIX = "OrvaIndicator_";

    explicit IndicatorController(IndicatorType type, int defaultState = DEFAULT_STATE);

    bool Enabled() const { return state & enabled; }
    bool Value() const { return state & value; }
    void SetEnabled(bool on);
    void SetValue(bool on);
    /// Raises no event. False when the bit was already so.
    bool SetFlag(IndicatorSaveFlags flag, bool on);

    /// Raised only by a real change.
    Event<bool> OnEnabledChanged;
    Event<bool> OnValueChanged;

private:
    std::string savedDataKey;
    int state;
};

class IndicatorManager {
public:
    /// Throws std::out_of_range for a value that is none of the four types.
    static IndicatorController& GetController(IndicatorType type);
};

}  // namespace sdk::inline core
