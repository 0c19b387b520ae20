#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game::inline ui {

/// A layer that moves sideways by a share of its target's local x; at a rate of 1 it stays with it.
class HorizontalParallax final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("target", target);
        fields.Required("rate", rate);
        fields.Optional("resetTargetLastX", resetTargetLastX);
    }

    void OnCreated() override { restX = resetTargetLastX ? Owner().LocalPosition().x : 0; }
    void OnStarted() override {
        if (!target) target = Camera::Main()->Owner();
    }
    void LateTick() override { Owner().SetLocalX(target->LocalPosition().x * rate + restX); }

private:
    /// The main camera, unless content names another.
    Handle<Object> target;
    float rate = 0;
    /// Whether it counts from where it was authored rather than from 0.
    bool resetTargetLastX = true;

    float restX = 0;
};

/// The same upwards.
class VerticalParallax final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("target", target);
        fields.Required("rate", rate);
    }

    void OnCreated() override { restY = Owner().LocalPosition().y; }
    void LateTick() override { Owner().SetLocalY(target->LocalPosition().y * rate + restY); }

private:
    Handle<Object> target;
    float rate = 0;

    float restY = 0;
};

}  // namespace game::inline ui
