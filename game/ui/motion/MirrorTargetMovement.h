#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// Moves its object by a share of every move that another makes.
class MirrorTargetMovement final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("target", target);
        fields.Required("weight", weight);
    }

    void OnStarted() override {
        if (target) lastPosition = target->Position();
    }

    void LateTick() override {
        if (target) Owner().Translate((target->Position() - std::exchange(lastPosition, target->Position())) * weight);
    }

private:
    Handle<Object> target;
    float weight = 0;

    Vec3 lastPosition{0};
};

}  // namespace game::inline ui
