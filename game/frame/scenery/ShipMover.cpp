/*
 * Moves an object along its local x between two bounds and turns it round at each. New speeds are
 * drawn only while it is hidden, and SetSpeed keeps the picture facing the way it moves.
 */
#include "game/frame/scenery/ShipMover.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::inline frame {

void ShipMover::Describe(Fields& fields) {
    fields.Required("minX", minX);
    fields.Required("maxX", maxX);
    fields.Optional("switchSpeedAfterTime", switchSpeedAfterTime);
    fields.Optional("speeds", speeds);
    fields.Optional("currentSpeed", currentSpeed);
}

void ShipMover::Tick() {
    if (timeUntilSwitch > 0) timeUntilSwitch -= Time::Delta();
    // A wait that ends in view stays run out, and the change comes on the first tick after the
    // object is hidden.
    if (timeUntilSwitch <= 0 && canSwapDirection) {
        if (!switchSpeedAfterTime.empty()) timeUntilSwitch = Random::Cosmetic().Pick(switchSpeedAfterTime);
        SetSpeed(speeds.empty() ? currentSpeed : Random::Cosmetic().Pick(speeds));
    }

    const float x = Owner().LocalPosition().x;
    // The test of the speed's sign lets an object that is past a bound but already heading back go
    // on, instead of turning every frame.
    if ((x >= maxX && currentSpeed > 0) || (x <= minX && currentSpeed < 0)) SetSpeed(-currentSpeed);
    Owner().SetLocalX(x + currentSpeed);
}

void ShipMover::SetSpeed(float speed) {
    currentSpeed = speed;
    const Vec3 scale = Owner().LocalScale();
    // A positive product means that it faces backwards. Speed 2 with scale 1 flips to -1, and the
    // product of -2 then leaves it alone.
    if (speed * scale.x > 0) Owner().SetLocalScale(scale * Vec3(-1, 1, 1));
}

}  // namespace game::inline frame
