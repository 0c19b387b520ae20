/*
 * Moves an object along a sine wave around the local height it had at creation. OnCreated draws
 * one amplitude and one speed, and Tick uses them once initDelay has passed.
 */
#include "game/ui/motion/FloatingObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::inline ui {

void FloatingMinMax::Describe(Fields& fields) {
    fields.Optional("minAmplitude", minAmplitude);
    fields.Optional("maxAmplitude", maxAmplitude);
    fields.Optional("minSpeed", minSpeed);
    fields.Optional("maxSpeed", maxSpeed);
}

float FloatingMinMax::GenerateAmplitude() const {
    // A maximum below the minimum is raised to it: 3 and 1 give 3 to 3.
    return Random::Cosmetic().Range(minAmplitude, std::max(minAmplitude, maxAmplitude));
}

float FloatingMinMax::GenerateSpeed() const {
    return Random::Cosmetic().Range(minSpeed, std::max(minSpeed, maxSpeed));
}

void FloatingObject::Describe(Fields& fields) {
    fields.Optional("floatOnIdle", floatOnIdle);
    fields.Optional("floatingSettings", floatingSettings);
    fields.Optional("initDelay", initDelay);
}

void FloatingObject::OnCreated() {
    restY = Owner().LocalPosition().y;
    amplitude = floatingSettings.GenerateAmplitude();
    speed = floatingSettings.GenerateSpeed();
}

void FloatingObject::Tick() {
    if (!floatOnIdle) return;
    if (currentDelay < initDelay) {
        currentDelay += Time::Delta();
    } else {
        // The phase comes from Time::Now() and not from the delay's end, so objects with equal
        // speeds bob in step.
        Owner().SetLocalY(restY + amplitude * static_cast<float>(std::sin(speed * Time::Now())));
    }
}

}  // namespace game::inline ui
