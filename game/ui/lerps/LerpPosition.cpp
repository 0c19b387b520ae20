/*
 * Moves an object out to a random point and back, pulse after pulse. Tick either counts a delay
 * that leads to nextLerpState, or steps the pulse and uses its value as the fraction of endPos to
 * show.
 */
#include "game/ui/lerps/LerpPosition.h"

#include "engine/core/Random.h"

namespace game::inline ui {

void LerpPosition::Describe(Fields& fields) {
    LerpBase::Describe(fields);
    fields.Required("bounds", bounds);
    fields.Required("obj", obj);
    fields.Optional("lerpState", lerpState);
    fields.Optional("nextLerpState", nextLerpState);
    fields.Optional("delayTime", delay.delayTime);
    pulse.Describe(fields, "lerpSpeed");
}

void LerpPosition::Tick() {
    if (lerpState == LerpPositionState::Random) {
        if (pulse.Step()) DrawEnd();
        if (!pulse.IsOver()) obj->SetLocalPosition(endPos * pulse.Value());
    } else if (lerpState == LerpPositionState::Delay && delay.Step()) {
        StartDelayedLerp();
    }
}

void LerpPosition::StartWithDelay(float seconds, LerpPositionState nextState) {
    lerpState = LerpPositionState::Delay;
    nextLerpState = nextState;
    delay = {seconds};
}

void LerpPosition::StartRandomLerp() {
    DrawEnd();
    lerpState = LerpPositionState::Random;
}

void LerpPosition::StartDelayedLerp() {
    // A next state other than Random starts nothing.
    if (nextLerpState == LerpPositionState::Random) StartRandomLerp();
}

void LerpPosition::DrawEnd() {
    // Half the size on either side of the origin: bounds of 200 by 100 give x from -100 to 100 and
    // y from -50 to 50.
    const Vec2 reach = bounds->Size() / 2.f;
    endPos = {Random::Cosmetic().Range(-reach.x, reach.x), Random::Cosmetic().Range(-reach.y, reach.y), 0};
}

}  // namespace game::inline ui
