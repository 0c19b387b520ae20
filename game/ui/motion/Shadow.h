#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline ui {

/// Keeps the sprite beside it on the room's floor below a target, by default its parent.
class Shadow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    Handle<Object> target;

private:
    /// Above the floor.
    float offset = 0;
    /// Otherwise it stays at the target's height.
    bool updateZPos = true;

    Handle<Sprite> sprite;
};

/// A shadow on level ground, whose size follows its target's height.
class FollowingShadow final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("transformToFollow", transformToFollow); }
    void OnCreated() override { initialScale = Owner().LocalScale(); }
    void Tick() override;

private:
    Handle<Object> transformToFollow;
    Vec3 initialScale{1};
};

}  // namespace game::inline ui
