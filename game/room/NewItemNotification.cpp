/*
 * Runs a badge through three states from Tick. Show puts it in Enabled, where it grows, pulses and
 * counts its time; Hide or HidePermanent moves it to Disabled, where it shrinks while it rests;
 * after the rest it sits in CanBeEnabled until Show is called again. A new badge starts in
 * Disabled, so left alone it rests once before it first raises OnCanBeEnabled.
 */
#include "game/room/NewItemNotification.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace game::inline room {

namespace {

constexpr float PULSE_SCALE = 1.12f;
constexpr float PULSE_SECONDS = 0.45f;
constexpr float NEARLY = 0.01f;

}  // namespace

void NewItemNotification::Describe(Fields& fields) {
    fields.Required("notificationType", notificationType);
    fields.Required("objGroup", objGroup);
    fields.Required("placeholder", placeholder);
    fields.Optional("smoothTime", smoothTime);
    fields.Optional("endScale", endScale);
    fields.Optional("enabledTime", enabledTime);
    fields.Optional("disabledTime", disabledTime);
}

void NewItemNotification::Tick() {
    if (state == NotificationState::Enabled) {
        enabledTimer += Time::Delta();
        if (enabledTimer >= enabledTime) return HidePermanent();
        if (pulse.IsRunning()) return;
        ScaleTowards(endScale);
        // SmoothDamp closes in on its target without quite landing, so near enough counts: with
        // endScale 1, the pulse takes over at 0.99 and swings up to 1.12. From then on the tween
        // drives the object, and scale stays put.
        if (scale >= endScale - NEARLY)
            pulse = Tween::Scale(*objGroup, endScale * PULSE_SCALE, PULSE_SECONDS).Ease(Ease::InOutSine).PingPong();
    } else if (state == NotificationState::Disabled) {
        ScaleTowards(0);
        disabledTimer += Time::Delta();
        if (disabledTimer < disabledTime) return;
        disabledTimer = 0;
        state = NotificationState::CanBeEnabled;
        OnCanBeEnabled.Raise(notificationType);
    }
}

void NewItemNotification::Show(const Picture& picture) {
    placeholder->picture = picture;
    ResetScale();
    enabledTimer = 0;
    state = NotificationState::Enabled;
}

// Leaves disabledTimer alone, so a badge shown 20 seconds into a rest and then hidden has 40 of
// the default 60 left.
void NewItemNotification::Hide() {
    pulse.Cancel();
    state = NotificationState::Disabled;
}

void NewItemNotification::HidePermanent() {
    disabledTimer = 0;
    Hide();
}

void NewItemNotification::ResetScale() {
    pulse.Cancel();
    scale = 0;
    objGroup->SetLocalScale(0);
}

void NewItemNotification::ScaleTowards(float target) {
    scale = SmoothDamp(scale, target, velocity, smoothTime);
    objGroup->SetLocalScale(scale);
}

}  // namespace game::inline room
