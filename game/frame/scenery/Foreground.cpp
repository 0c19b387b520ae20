/*
 * Computes the boxes around a stage from its length, depth and side angle. Their inner faces lie
 * on the stage's edges: the floor's top at y 0, the back's front at the full depth, and the sides
 * at half the width either way.
 */
#include "game/frame/scenery/Foreground.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

namespace {

constexpr float THICKNESS = 20;
constexpr float WALL_SIZE = 60;

void Place(BoxCollider* box, Vec3 size, Vec3 center) {
    if (!box) return;
    box->SetSize(size);
    box->SetCenter(center);
}

}  // namespace

void Foreground::Describe(Fields& fields) {
    fields.Optional("sceneLength", sceneLength);
    fields.Optional("sceneDepth", sceneDepth);
    fields.Optional("sideWallAngle", sideWallAngle);
    fields.Optional("bottomCollider", bottomCollider);
    fields.Optional("backCollider", backCollider);
    fields.Optional("leftCollider", leftCollider);
    fields.Optional("rightCollider", rightCollider);
}

void Foreground::Resize() {
    const float depth = sceneDepth * 10;
    // The half width is taken at the back, where the stage is widest. With the defaults, depth is
    // 5 and this is 15 + tan(10°) * 5, about 15.9.
    const float halfWidth = sceneLength * 5 + std::tan(sideWallAngle * DEG_TO_RAD) * depth;
    // The extra thickness at both ends takes the floor and back as far as the outer faces of the
    // side walls, so the corners have no gap.
    const float length = 2 * (halfWidth + THICKNESS);
    const float half = THICKNESS / 2;
    Place(bottomCollider, {length, THICKNESS, THICKNESS}, {0, -half, 0});
    Place(backCollider, {length, WALL_SIZE, THICKNESS}, {0, half, depth + half});
    Place(leftCollider, {THICKNESS, WALL_SIZE, WALL_SIZE}, {-halfWidth - half, 0, 0});
    Place(rightCollider, {THICKNESS, WALL_SIZE, WALL_SIZE}, {halfWidth + half, 0, 0});
}

}  // namespace game::inline frame
