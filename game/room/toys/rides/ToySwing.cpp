/*
 * Swings the pivot along a sine whose phase grows with time, and holds the creature on the seat as
 * it moves. The ride's length is drawn as a phase before the creature gets on, and reaching it
 * starts the removal, during which a tween brings the pivot back to 0.
 */
#include "game/room/toys/rides/ToySwing.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline room {

namespace {

constexpr float QUARTER = PI / 2;
constexpr float SETTLE_TIME = 0.9f;

}  // namespace

void ToySwing::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Optional("maxAngles", maxAngles);
    fields.Optional("timeToReachPeak", timeToReachPeak);
    fields.Required("minTimes", minTimes);
    fields.Required("maxTimes", maxTimes);
    fields.Required("swingPivot", swingPivot);
    fields.Required("swingSounds", swingSounds);
}

void ToySwing::BeginEquip(Object& occupant) {
    const auto swings = static_cast<float>(Random::Range(minTimes, maxTimes));
    // With `timeToReachPeak` at 1, a swing is four quarters and one more leads to the front peak.
    // Two swings give nine quarters, where the sine is 1.
    swingTime = QUARTER + QUARTER * timeToReachPeak * 4 * swings;
    timer = 0;
    reachedPeek = false;
    ToyBase::BeginEquip(occupant);
}

void ToySwing::EndEquip() {
    ToyBase::EndEquip();
    // The last ride's settling tween may still be running and would fight `EquippedUpdate` over
    // the angle.
    Tween::CancelAll(*swingPivot);
    animal->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right, {.isInToy = true});
}

void ToySwing::EquippedUpdate() {
    timer += QUARTER * Time::Delta() / timeToReachPeak;
    const float angle = std::sin(timer) * maxAngles;
    swingPivot->SetLocalAngles({0, 0, angle});
    HoldOnSeat();

    // Rounding catches the peak though no frame may hit it exactly: for 30, any angle from about
    // 29.5 counts. Several frames in a row can match, so `reachedPeek` lets only the first one
    // through. It also makes the front and back peaks take turns.
    if (!reachedPeek && RoundToInt(angle) == RoundToInt(maxAngles)) {
        reachedPeek = true;
        animal->PlayAnimation(Animations::ClickEmotions, Playback::Once, Direction::Right);
        animal->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right, {.sequence = true, .isInToy = true});
    } else if (reachedPeek && RoundToInt(angle) == RoundToInt(-maxAngles)) {
        reachedPeek = false;
        SoundController::PlaySound(swingSounds, true, Owner().Position().x);
    }
    if (timer >= swingTime) BeginRemove();
}

void ToySwing::BeginRemove() {
    ToyBase::BeginRemove();
    Tween::RotateZ(*swingPivot, 0, SETTLE_TIME).Ease(Ease::OutBack);
}

}  // namespace game::inline room
