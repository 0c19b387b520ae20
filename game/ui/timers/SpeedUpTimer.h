#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/Game.h"

namespace game::inline ui {

class Timer;

/// One line of a `SpeedUpTimer`: a time, and a bar that slides out from behind its clip.
class TimerCanvas final : public Component {
public:
    /// How far left of its place the bar lies when nothing is done.
    static constexpr float MASK_TRAVEL = 158;

    void Describe(Fields& fields) override;
    /// Shows how `timer` stands at that moment, rounding the time left up.
    void Show(const Timer& timer, DateTime moment);
    /// Lays how the timer stands at an earlier moment over the bar, where there is a bar for it, so that what lies
    /// between the two moments shows apart.
    void ShowEarlier(const Timer& timer, DateTime moment);

private:
    static void PlaceBar(Object& progress, const Timer& timer, DateTime moment);

    Handle<UILabel> timeLeft;
    Handle<Object> maskedProgress;
    Handle<Object> earlierProgress;
};

/// In a skip popup: the time that is left now, and what would be left after the skip.
class SpeedUpTimer final : public Component {
public:
    static constexpr int SKIP_MINUTES = 20;

    void Describe(Fields& fields) override;
    void Init(const Timer& countdown);

private:
    Handle<TimerCanvas> timer, timerSpeedUp;
};

}  // namespace game::inline ui
