/*
 * Fills in two lines from one Timer: its state now, and its state SKIP_MINUTES later with the
 * present progress laid over it. Both moments start from GetCurrentTimerTime, so minutes already
 * skipped count. Nothing here ticks, so the lines stand still until they are filled in again.
 */
#include "game/ui/timers/SpeedUpTimer.h"

#include "game/ui/timers/Timer.h"

namespace game::inline ui {

void TimerCanvas::Describe(Fields& fields) {
    fields.Required("timeLeft", timeLeft);
    fields.Required("maskedProgress", maskedProgress);
    fields.Optional("earlierProgress", earlierProgress);
}

void TimerCanvas::Show(const Timer& timer, DateTime moment) {
    const double left = (timer.targetTime - moment).TotalSeconds();
    timeLeft->SetText(Timer::FormatTime(left > 0 ? CeilToInt(left) : 0));
    PlaceBar(*maskedProgress, timer, moment);
}

void TimerCanvas::ShowEarlier(const Timer& timer, DateTime moment) {
    if (earlierProgress) PlaceBar(*earlierProgress, timer, moment);
}

void TimerCanvas::PlaceBar(Object& progress, const Timer& timer, DateTime moment) {
    const double left = (timer.targetTime - moment).TotalSeconds();
    const double total = (timer.targetTime - timer.startTime).TotalSeconds();
    // An empty span gives no share, so the bar stays put; when time is up none is needed.
    if (left > 0 && total <= 0) return;

    // With 30 of 120 s left the share is 0.25 and the bar lies 39.5 left of its place.
    const float shareLeft = left > 0 ? Clamp01(static_cast<float>(left / total)) : 0;
    progress.SetLocalPosition({-shareLeft * MASK_TRAVEL, 0, 0});
}

void SpeedUpTimer::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Required("timerSpeedUp", timerSpeedUp);
}

void SpeedUpTimer::Init(const Timer& countdown) {
    const DateTime now = countdown.GetCurrentTimerTime();
    timer->Show(countdown, now);
    timerSpeedUp->Show(countdown, now.AddMinutes(SKIP_MINUTES));
    timerSpeedUp->ShowEarlier(countdown, now);
}

}  // namespace game::inline ui
