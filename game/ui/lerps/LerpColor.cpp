/*
 * Runs a colour flash as a small state machine. Tick advances the pulse in Lerp, counts the wait
 * in Delay and then starts the pulse, and does nothing in other states. Write sends each colour to
 * whichever targets are set.
 */
#include "game/ui/lerps/LerpColor.h"

namespace game::inline ui {

void LerpColor::Describe(Fields& fields) {
    LerpBase::Describe(fields);
    fields.Optional("startColor", startColor);
    fields.Optional("endColor", endColor);
    fields.Optional("image", image);
    fields.Optional("sprite", sprite);
    fields.Optional("lerpState", lerpState);
    fields.Optional("delayTime", delay.delayTime);
    pulse.Describe(fields, "lerpSpeed");
}

void LerpColor::OnStarted() {
    // A Lerp state set by content still needs this call, which moves the timer to defaultTimer.
    if (lerpState == LerpState::Lerp) StartLerp();
}

void LerpColor::Tick() {
    if (lerpState == LerpState::Lerp) {
        pulse.Step();
        pulse.IsOver() ? EndLerp() : Write(Lerp(startColor, endColor, pulse.Value()));
    } else if (lerpState == LerpState::Delay && delay.Step()) {
        StartLerp();
    }
}

void LerpColor::StartLerp() {
    lerpState = LerpState::Lerp;
    pulse.Rewind();
}

void LerpColor::StartLerp(float afterSeconds) {
    lerpState = LerpState::Delay;
    // Replaces the whole delay, so the time already waited goes back to 0 too.
    delay = {afterSeconds};
    pulse.Rewind();
}

void LerpColor::StartCustomLerp(LerpState state, float speed, int count) {
    lerpState = state;
    pulse.speed = speed;
    pulse.lerpCount = count;
}

void LerpColor::EndLerp() {
    lerpState = LerpState::Neutral;
    Write(startColor);
    // Also clears the pulse count; otherwise IsOver would end the next flash at once.
    pulse.Reset();
}

void LerpColor::Write(Color color) {
    if (image) image->color = color;
    if (sprite) sprite->color = color;
}

void LerpColorMultiple::Describe(Fields& fields) {
    LerpBase::Describe(fields);
    fields.Required("colorLerps", colorLerps);
}

void LerpColorMultiple::StartLerp() {
    for (const auto& lerp : colorLerps) lerp->StartLerp();
}

}  // namespace game::inline ui
