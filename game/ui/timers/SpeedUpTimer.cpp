#include "game/ui/timers/SpeedUpTimer.h"

#include "game/ui/timers/Timer.h"

namespace game::inline ui {

void TimerCanvas::Describe(Fields& fields) {
    fields.Required("timeLeft", timeLeft);
    fields.Required("maskedProgress", maskedProgress);
}

void TimerCanvas::Show(const Timer& timer, DateTime moment) {
    const double left = (timer.targetTime - moment).TotalSeconds();
    const double total = (timer.targetTime - timer.startTime).TotalSeconds();
    timeLeft->SetText(Timer::FormatTime(left > 0 ? CeilToInt(left) : 0));
    if (left > 0 && total <= 0) return;

    const float shareLeft = left > 0 ? Clamp01(static_cast<float>(left / total)) : 0;
    maskedProgress->SetLocalPosition({-shareLeft * MASK_TRAVEL, 0, 0});
}

void SpeedUpTimer::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Required("timerSpeedUp", timerSpeedUp);
}

void SpeedUpTimer::Init(const Timer& countdown) {
    const DateTime now = countdown.GetCurrentTimerTime();
    timer->Show(countdown, now);
    timerSpeedUp->Show(countdown, now.AddMinutes(SKIP_MINUTES));
}

}  // namespace game::inline ui
