#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/Game.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(LerpState, Neutral, Lerp, Delay, RandomScale, CustomScale, ScaleToCurve, LoopToCurve)

/// A flash or a pulse that others start as feedback.
class LerpBase : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Method("StartLerp", [this] { StartLerp(); });
    }
    virtual void StartLerp() = 0;
};

/// Counts pulses, each of which goes there and back.
struct Pulse {
    /// `speedName` is what the owner's content calls the speed.
    void Describe(Fields& fields, std::string_view speedName) {
        fields.Optional("lerpCount", lerpCount);
        fields.Optional(speedName, speed);
        fields.Optional("defaultTimer", defaultTimer);
        fields.Optional("lerpDuration", lerpDuration);
    }

    /// Advances by a frame; true if that completed a pulse.
    bool Step() {
        lerpTimer += Time::Delta() * speed;
        if (lerpTimer <= lerpDuration * 2) return false;
        Rewind();
        ++lerpCounter;
        return true;
    }

    void Rewind() { lerpTimer = defaultTimer; }
    void Reset() {
        Rewind();
        lerpCounter = 0;
    }

    bool IsOver() const { return lerpCount != 0 && lerpCounter >= lerpCount; }
    float Value() const { return Clamp01(PingPong(lerpTimer, 1)); }

    /// 0 is endless.
    int lerpCount = 1;
    float speed = 5;
    float defaultTimer = -0.01f;
    float lerpDuration = 1;

    float lerpTimer = 0;
    int lerpCounter = 0;
};

/// A wait that is counted frame by frame.
struct LerpDelay {
    /// Advances by a frame; true once the wait is over.
    bool Step() { return (delayTimer += Time::Delta()) >= delayTime; }

    float delayTime = 0;
    float delayTimer = 0;
};

}  // namespace game::inline ui
