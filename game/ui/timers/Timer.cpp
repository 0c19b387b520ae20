/*
 * Shows the time left until a wall-clock target, with skipMinutes added to the clock, so a skip
 * brings the end nearer without touching targetTime. SetTime arms it; Tick then renews the text
 * about once a second and the bar in each frame, and the owner polls IsDone for the end. The flag
 * showing gates touches and the bar, while the text goes on being renewed when it is off. SetShift
 * moves the whole object and remembers by how much, so the shift can be taken back.
 */
#include "game/ui/timers/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/Drawable.h"
#include "engine/render/effects/ParticleSystem.h"

namespace game::inline ui {

namespace {

constexpr float TIMER_UPDATE_INTERVAL = 1;
constexpr float START_SCALE = 1.1f;
constexpr float START_TEXT_SCALE = 0.9f;
constexpr Vec2 TOUCH_AREA{1.25f, 0.8f};

}  // namespace

std::string Timer::FormatTime(int seconds) {
    seconds = std::max(seconds, 0);
    const std::string belowAnHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // Hours are not wrapped into days, so 90000 s gives "25:00:00".
    return seconds < 3600 ? belowAnHour : fmt::format("{:02}:{}", seconds / 3600, belowAnHour);
}

void Timer::Describe(Fields& fields) {
    fields.Required("timerText", timerText);
    fields.Required("box", box);
    fields.Optional("minutesLook", minutesLook);
    fields.Optional("hoursLook", hoursLook);
    fields.Optional("progressBar", progressBar);
    fields.Optional("hoursProgressBar", hoursProgressBar);
    fields.Optional("monoSpace", monoSpace);
    fields.Optional("isVisualsEnabled", isVisualsEnabled);
    fields.Optional("scaleOnStart", scaleOnStart);
    fields.Optional("depth", depth);
}

void Timer::OnCreated() {
    if (const Object* parent = Owner().Parent()) Owner().SetParent(parent->Parent());
    if (depth) Owner().SetPosition({Vec2(Owner().Position()), *depth});
}

void Timer::OnStarted() {
    if (scaleOnStart) {
        Owner().SetLocalScale(START_SCALE);
        timerText->Owner().SetLocalScale(timerText->Owner().LocalScale() * START_TEXT_SCALE);
    }
    timerCollider = Owner().AddComponent<BoxCollider2D>();
    timerCollider->SetSize(TOUCH_AREA);
    timerCollider->SetTrigger(true);
}

void Timer::OnActivated() {
    if (!showing) return;
    UpdateText();
    UpdateBar();
}

void Timer::Tick() {
    // Show and Hide leave the collider alone; it follows the flag here, in the next Tick.
    timerCollider->SetEnabled(showing);
    updateTimer += Time::Delta();
    if (updateTimer >= TIMER_UPDATE_INTERVAL) {
        updateTimer = 0;
        UpdateText();
    }
    UpdateBar();
}

void Timer::SetTime(DateTime target, DateTime start) {
    targetTime = target;
    startTime = start;
    started = showing = true;
    totalTimeInSeconds = (target - start).TotalSeconds();
    UpdateText();
    UpdateBar();
}

bool Timer::IsDone() {
    // The time is tested first, so polling early does not use up started; SetTime arms it again.
    return GetCurrentTimerTime() >= targetTime && std::exchange(started, false);
}

DateTime Timer::GetCurrentTimerTime() const {
    return WallClock::Now().AddMinutes(skipMinutes);
}

void Timer::Skip() {
    // Counted from the real clock, since this replaces any earlier skip. Rounding can lose up to
    // half a minute, which the extra one covers: 12.4 minutes left become 12 + 1 = 13.
    skipMinutes = RoundToInt(std::max(0.0, (targetTime - WallClock::Now()).TotalMinutes())) + 1;
}

void Timer::AddToSkipMinutes(int minutes) {
    skipMinutes += minutes;
    UpdateText();
}

void Timer::Show() {
    showing = true;
    SetVisuals(true);
    box->SetActive(true);
}

void Timer::HideVisualsOnly() {
    SetVisuals(false);
}

void Timer::Hide(bool onlyCollider) {
    showing = false;
    if (onlyCollider) return;
    SetVisuals(false);
    box->SetActive(false);
}

Rect Timer::BoxBounds() const {
    Rect bounds = Rect::Nothing();
    for (const Drawable* drawable : box->GetComponentsInChildren<Drawable>()) {
        // What rises from the pill, as a sleeper's snores, drifts about and is no part of it.
        if (!drawable->IsEnabled() || dynamic_cast<const ParticleSystem*>(drawable)) continue;
        bounds = bounds.Union(drawable->WorldBounds());
    }
    return bounds;
}

void Timer::SetShift(Vec2 value) {
    if (value == shift) return;
    // Only the difference is applied, so going from 0.2 to 0.5 moves it by 0.3, and any other move
    // of the object is kept.
    Owner().SetPosition(Owner().Position() + Vec3(value - shift, 0));
    shift = value;
}

void Timer::SetVisuals(bool shown) {
    timerText->SetEnabled(shown);
    if (!isVisualsEnabled) return;
    progressBar->Parent()->SetActive(shown);
    if (hoursProgressBar) hoursProgressBar->Parent()->SetActive(shown);
}

void Timer::UpdateText() {
    // Held within the range of int before the cast below, which is undefined for a double outside
    // it.
    const double left = Clamp((targetTime - GetCurrentTimerTime()).TotalSeconds(), 0, std::numeric_limits<int>::max());
    timerText->text = fmt::format("<mspace={}em>{}", monoSpace, FormatTime(static_cast<int>(left)));
    const bool hours = left >= 3600;
    if (minutesLook) minutesLook->SetActive(!hours);
    if (hoursLook) hoursLook->SetActive(hours);
}

void Timer::UpdateBar() {
    // An empty span would divide by zero below; the bar keeps its last scale instead.
    if (!showing || !isVisualsEnabled || totalTimeInSeconds <= 0) return;
    const double share = (GetCurrentTimerTime() - startTime).TotalSeconds() / totalTimeInSeconds;
    const Vec3 scale{Clamp01(static_cast<float>(share)), 1, 1};
    progressBar->SetLocalScale(scale);
    if (hoursProgressBar) hoursProgressBar->SetLocalScale(scale);
}

}  // namespace game::inline ui
