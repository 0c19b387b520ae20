/*
 * Times a hint's clip and asks HintManager before playing it. Tick first uses up waitTime, then
 * the drawn interval; both advance only while the hint is enabled and is not a HintOther.
 */
#include "game/ui/hints/Hint.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ui/hints/HintManager.h"

namespace game::inline ui {

void Hint::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("animationClip", animationClip);
    fields.Optional("state", state);
    fields.Optional("type", type);
    fields.Optional("repeatInterval", repeatInterval);
    fields.Optional("repeatIntervalTimer", repeatIntervalTimer);
    fields.Optional("waitTime", waitTime);
}

void Hint::OnStarted() {
    DrawInterval(repeatInterval);
    if (state == HintState::Enable) HintManager::ManageHint(*this);
}

void Hint::Tick() {
    if (state != HintState::Enable || type == HintType::HintOther) return;
    waitTimer += Time::Delta();
    if (waitTimer < waitTime) return;
    repeatIntervalTimer += Time::Delta();
    if (repeatIntervalTimer < finalRepeatInterval) return;

    if (HintManager::CanShowHint(*this)) {
        animator->Play(animationClip);
        HintManager::ResetHintTimers(type);
    }
    // Done after a refusal too, so the next try comes a whole interval later and not on the next
    // frame.
    ResetRepeatTimer();
}

void Hint::OnDestroyed() {
    HintManager::RemoveHint(*this);
}

void Hint::Init(HintType newType, float newRepeatInterval, float newWaitTime) {
    if (newRepeatInterval != 0) DrawInterval(newRepeatInterval);
    if (newWaitTime != 0) waitTime = newWaitTime;
    // Set this before Enable, because ManageHint does not list a hint that is a HintOther at that
    // moment.
    type = newType;
    repeatIntervalTimer = repeatInterval;
}

void Hint::Enable() {
    HintManager::ManageHint(*this);
    state = HintState::Enable;
}

void Hint::DestroyHint() {
    state = HintState::Destroy;
    HintManager::RemoveHint(*this);
    DestroyComponent();
}

void Hint::ResetRepeatTimer() {
    repeatIntervalTimer = 0;
    DrawInterval(repeatInterval);
}

void Hint::DrawInterval(float around) {
    // Varies by up to 2 s either way, so 10 gives between 8 and 12, and hints that began together
    // drift apart.
    finalRepeatInterval = around + static_cast<float>(Random::Range(-2, 2));
}

}  // namespace game::inline ui
