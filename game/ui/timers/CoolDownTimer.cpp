/*
 * Remembers the last thing used and counts up to its cooldown time, then forgets it. Until then,
 * things of the same kind are refused.
 */
#include "game/ui/timers/CoolDownTimer.h"

#include "engine/core/Time.h"

namespace game::inline ui {

void CoolDownTimer::Tick() {
    if (!assignedTime) return;
    timer += Time::Delta();
    if (timer >= *assignedTime) Reset();
}

void CoolDownTimer::StartTimer(Object* used, std::optional<float> customTime) {
    // NaN falls back to the default time; as a limit it would never compare as reached in Tick.
    assignedTime = customTime && !std::isnan(*customTime) ? *customTime : time;
    timerObject = used;
}

bool CoolDownTimer::IsCoolDownCompleteForObject(const Object* wanted) const {
    if (!timerObject || !wanted) return true;
    const auto* last = timerObject->GetComponent<ICoolDownSource>();
    const auto* next = wanted->GetComponent<ICoolDownSource>();
    // Something without a cooldown source is never held back.
    return !last || !next || last->CoolDownKind() != next->CoolDownKind();
}

void CoolDownTimer::Reset() {
    timerObject = nullptr;
    assignedTime.reset();
    timer = 0;
}

}  // namespace game::inline ui
