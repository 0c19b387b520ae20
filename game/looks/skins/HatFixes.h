#pragma once

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline looks {

/// Scales a hat's object by the size of its picture when it starts: by one for every 350 pixels.
class HatScaleFix final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("sprite", sprite); }
    void OnStarted() override { Owner().SetLocalScale(Vec3(sprite->picture.Size() / UNITS_AT_SCALE_ONE, 0)); }

private:
    static constexpr float UNITS_AT_SCALE_ONE = 3.5f;

    Handle<Sprite> sprite;
};

/// Keeps a hat's picture from being mirrored when its wearer turns round.
class HatFlipFix final : public Component {
public:
    void LateTick() override {
        if (const Vec3 scale = Owner().LocalScale(); scale.x == -1) Owner().SetLocalScale({1, scale.y, scale.z});
    }
};

}  // namespace game::inline looks
