/*
 * Places shadows each tick from the position of another object. `Shadow` takes its height from the
 * room's floor or from the target, while `FollowingShadow` treats its own current height as the
 * ground.
 */
#include "game/ui/motion/Shadow.h"

#include "game/frame/rooms/RoomRestrictions.h"

namespace game::inline ui {

void Shadow::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Optional("offset", offset);
    fields.Optional("updateZPos", updateZPos);
}

void Shadow::OnCreated() {
    if (!target) target = Owner().Parent();
    sprite = Owner().RequireComponent<Sprite>();
}

void Shadow::Tick() {
    constexpr float JUST_BEHIND = 0.01f;
    // Switches the sprite and not the object, so this component can show it again later.
    sprite->SetEnabled(target && target->IsActive());
    if (!target) return;
    const Vec3 at = target->Position();
    Owner().SetPosition({at.x, updateZPos ? RoomRestrictions::GetYFromZ(at.z) + offset : at.y, at.z + JUST_BEHIND});
}

void FollowingShadow::Tick() {
    constexpr float NEUTRAL_HEIGHT = 1.6f;
    constexpr float HEIGHT_PER_SIZE = 15;
    if (!transformToFollow) return;
    const Vec3 at = transformToFollow->Position();
    const float ground = Owner().Position().y;
    Owner().SetPosition({at.x, ground, 0});
    // A target 1.6 above the ground gives the initial size, and one 16.6 above gives 1 + 15 / 15,
    // twice that.
    Owner().SetLocalScale(initialScale * (1 + (at.y - ground - NEUTRAL_HEIGHT) / HEIGHT_PER_SIZE));
}

}  // namespace game::inline ui
