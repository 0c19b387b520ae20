#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/physics/plane/Collider2D.h"
#include "engine/render/text/Text.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline ui {

/// The countdown that floats over an egg, a bed or the portal. It counts by the wall clock, so it runs on while the app
/// is closed. When created it moves up to its grandparent: it neither scales nor dies with what it was nested in. One
/// whose tap does something may stand at a depth of its own, before all that it is drawn over, so that the tap is its
/// own; the view looks straight along z, so it is drawn where it was.
class Timer final : public Component, public ITouchable {
public:
    /// "04:05", or "01:04:05" from an hour on.
    static std::string FormatTime(int seconds);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    /// Back in sight, it reads the time left now, not what was left when it went away.
    void OnActivated() override;
    void Tick() override;
    void OnTouch(const SharedTouch&) override { OnTouched.Raise(); }

    void SetTime(DateTime target, DateTime start);
    /// True once for each countdown, so it is for the owner alone to poll.
    bool IsDone();
    /// Now, plus the skipped minutes.
    DateTime GetCurrentTimerTime() const;

    /// Skips enough minutes to end it.
    void Skip();
    void SetSkipMinutes(int minutes) { skipMinutes = minutes; }
    void AddToSkipMinutes(int minutes);

    void Show();
    /// Hides the text and the bar, but not the box.
    void HideVisualsOnly();
    void Hide(bool onlyCollider = false);

    /// Round the box as it is drawn now, in world space.
    Rect BoxBounds() const;
    /// How far it stands from its own place, to keep clear of others beside it.
    Vec2 Shift() const { return shift; }
    void SetShift(Vec2 value);

    Event<> OnTouched;
    /// The owner saves it.
    int skipMinutes = 0;
    /// Whether it takes touches and moves its bar.
    bool showing = false;
    DateTime startTime, targetTime;

private:
    void SetVisuals(bool shown);
    void UpdateText();
    void UpdateBar();

    Handle<Text> timerText;
    /// The width of each digit, in ems.
    float monoSpace = 0.6f;
    /// Whether there is a bar.
    bool isVisualsEnabled = true;
    Handle<Object> box;
    /// Parts of the box shown only while the time reads minutes, or only from an hour on, when its text is longer.
    Handle<Object> minutesLook, hoursLook;
    /// The fill, scaled along x; its parent is the whole bar.
    Handle<Object> progressBar;
    /// The fill of a longer bar under the longer time, if the hours look has one.
    Handle<Object> hoursProgressBar;
    bool scaleOnStart = true;
    /// Where it stands in depth once it has moved up; where it was placed, if not given.
    std::optional<float> depth;

    Handle<BoxCollider2D> timerCollider;
    bool started = false;
    float updateTimer = 0;
    double totalTimeInSeconds = 0;
    Vec2 shift{0};
};

}  // namespace game::inline ui
