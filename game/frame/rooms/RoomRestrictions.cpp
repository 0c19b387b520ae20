/*
 * Turns a depth into a floor height and back along a straight line picked by the current room's
 * type on each call. PutObjectOnGround uses the first direction once, when its object starts, and
 * changes only the object's height.
 */
#include "game/frame/rooms/RoomRestrictions.h"

#include "engine/content/Fields.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline frame {

namespace {

constexpr float MAIN_DEPTH_PER_HEIGHT = 2.7475f;

// The arcade's floor. Its two slopes are not quite each other's inverse.
constexpr float ARCADE_HEIGHT = 1.3f;
constexpr float ARCADE_HEIGHT_PER_DEPTH = 0.698004f;
constexpr float ARCADE_DEPTH_PER_HEIGHT = 1.441482f;

bool InMainRoom() {
    return BaseRoomController::GetRoomType() == RoomType::Main;
}

bool InArcade() {
    return BaseRoomController::GetRoomType() == RoomType::Arcade;
}

}  // namespace

float RoomRestrictions::MIN_Z() {
    return InMainRoom() ? -7 : -8;
}

float RoomRestrictions::MAX_Y() {
    return InMainRoom() ? 5 : 10;
}

float RoomRestrictions::GetYFromZ(float z) {
    // The depth is not clamped here, unlike in GetZFromY(). The main floor crosses y 0 at z 0, so
    // its nearest depth of -7 lies at about y -2.55.
    if (InMainRoom()) return z / MAIN_DEPTH_PER_HEIGHT;
    return InArcade() ? ARCADE_HEIGHT + z * ARCADE_HEIGHT_PER_DEPTH : 0;
}

float RoomRestrictions::GetZFromY(float y) {
    if (InMainRoom()) return Clamp(y * MAIN_DEPTH_PER_HEIGHT, MIN_Z(), MAX_Z);
    // A height of 1.3 gives depth 0, and a height of 10 would give about 12.5, which is cut to 3.
    return InArcade() ? Clamp((y - ARCADE_HEIGHT) * ARCADE_DEPTH_PER_HEIGHT, MIN_Z(), MAX_Z) : 0;
}

void SpawnClampPositionZ::Describe(Fields& fields) {
    fields.Optional("Name", Name);
    fields.Required("minMaxX", minMaxX);
    fields.Required("maxZ", maxZ);
}

void PutObjectOnGround::OnStarted() {
    Owner().SetY(RoomRestrictions::GetYFromZ(Owner().Position().z));
}

}  // namespace game::inline frame
