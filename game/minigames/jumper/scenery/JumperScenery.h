#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline minigames {

/// Changes colour, once and for good, as the creature climbs past it.
class JumperSun final : public Component {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

private:
    Handle<Object> jumperToFollow;
    /// How far above it the creature is when the change is complete.
    float targetDiff = 1;
    Handle<Sprite> sr;
    Gradient targetColor;

    float gradientValue = 0;
};

/// Drifts across the sky, from the same place each time that it is switched on.
class JumperFlyingItem final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("speed", speed); }
    void OnStarted() override { initPos = Owner().LocalPosition(); }
    void Tick() override;
    void OnDeactivated() override;

private:
    Vec3 speed{0};

    std::optional<Vec3> initPos;
};

/// Steps back a little on a 4:3 screen, where the columns stand closest.
class JumperCamera final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Handle<Camera> mainCam;
    float camSize = 10;
    /// These keep the ground down to the bottom of the taller view.
    Handle<Object> groundObj;
    float yAdjust = -1;
    float groundScaleAdjust = 1.2f;
};

}  // namespace game::inline minigames
