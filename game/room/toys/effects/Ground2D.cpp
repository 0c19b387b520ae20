/*
 * Sends a seated creature out of its toy when it touches this floor, landing it beside the point
 * of contact.
 */
#include "game/room/toys/effects/Ground2D.h"

#include "engine/physics/Physics2D.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/room/toys/ToyBase.h"

namespace game::inline room {

namespace {

constexpr float STEP_OFF = 0.25f;

}  // namespace

void Ground2D::Touched(Collider2D& other) {
    const auto* const animal = other.GetComponent<BaseAnimalBehaviour>();
    if (!animal || !animal->activeToy) return;
    const Vec3 position = animal->Position();
    // Set before BeginRemove, which starts the jump towards beginPos. A creature at x 3 lands at
    // 3.25, at the height the room gives for its depth.
    animal->activeToy->beginPos = {position.x + STEP_OFF, RoomRestrictions::GetYFromZ(position.z), position.z};
    animal->activeToy->BeginRemove();
}

}  // namespace game::inline room
