/*
 * Compares the followed object's x with the one last seen and writes only on a difference, leaving
 * this object's own x alone in between.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// Takes another object's world x whenever that changes.
class UIFollowXPosition final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("rectTransformToFollow", rectTransformToFollow); }

    void Tick() override {
        const float x = rectTransformToFollow->Position().x;
        if (std::exchange(followedX, x) != x) Owner().SetX(x);
    }

private:
    Handle<Object> rectTransformToFollow;
    float followedX = 0;
};

}  // namespace game::inline ui
