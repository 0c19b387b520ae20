/*
 * Offsets an object's local position along two waves about a saved rest position. `restPosition`
 * doubles as the running flag: `StartShake` fills it, and `StopShake` puts the object back and
 * empties it. `Tick` eases magnitude and speed towards `target` even while nothing shakes.
 */
#include "game/ui/motion/ObjectShake.h"

#include "engine/core/Time.h"

namespace game::inline ui {

namespace {

constexpr float PARAMETER_SMOOTH_TIME = 0.1f;
/// Keeps the two axes out of step.
constexpr float VERTICAL_RATE = 1.2f;

}  // namespace

void ObjectShake::Describe(Fields& fields) {
    fields.Optional("shakeMagnitude", initial.magnitude);
    fields.Optional("shakeSpeed", initial.speed);
    fields.Optional("shakeTime", initial.time);
    fields.Optional("startOnAwake", startOnAwake);
    fields.Method("StartShake", [this] { StartShake(); });
}

void ObjectShake::OnCreated() {
    current = target = initial;
    if (startOnAwake) StartShake();
}

void ObjectShake::Tick() {
    current.magnitude = SmoothDamp(current.magnitude, target.magnitude, magnitudeVelocity, PARAMETER_SMOOTH_TIME);
    current.speed = SmoothDamp(current.speed, target.speed, speedVelocity, PARAMETER_SMOOTH_TIME);
    if (!restPosition || current.magnitude == 0) return;

    shakeTimer += Time::Delta() * current.speed;
    // Shifts a wave of 0 to 2 * reach so that it is centred on 0. With reach 0.1, time 0 gives
    // -0.1, 0.1 gives 0 and 0.2 gives 0.1.
    const auto swing = [reach = current.magnitude](float time) { return PingPong(time, 2 * reach) - reach; };
    Owner().SetLocalPosition(*restPosition + Vec3(swing(shakeTimer), swing(shakeTimer * VERTICAL_RATE), 0));
    if (current.time != 0 && shakeTimer >= current.time) StopShake();
}

void ObjectShake::StartShake() {
    // A second call while shaking keeps the first place; saving the displaced one would make the
    // object drift.
    if (!restPosition) restPosition = Owner().LocalPosition();
}

void ObjectShake::StopShake() {
    if (restPosition) Owner().SetLocalPosition(*restPosition);
    restPosition.reset();
    shakeTimer = 0;
}

void ObjectShake::UpdateShakeParameters(float magnitude, float speed, float time) {
    target = {magnitude, speed, time};
    current.time = time;
}

void ObjectShake::Reset() {
    current = target = initial;
    // Left over velocities would push the restored parameters away from their authored values.
    magnitudeVelocity = speedVelocity = 0;
    StopShake();
}

}  // namespace game::inline ui
